/*
 * Lets the operator replace the shipped wording of each editable reading section with their own,
 * and reset it back. m_entries holds every section with its shipped text and a folded search
 * string. m_edits and m_changed, keyed by file and key, hold the operator's texts and change
 * times. These maps are filled asynchronously from the register worker. On save they are updated
 * at once, then corrected from the worker's reply. If the worker fails, they are reloaded.
 * m_loadedText holds the text last put in the editor, which is the baseline for Dirty. Switching
 * sections and closing both pass through AskToKeepChanges.
 */
#include "tools/ui/readings_editor_window.h"

#include "core/message_texts.h"
#include "services/register_worker.h"
#include "store/client_register.h"
#include "texts/display_text.h"
#include "texts/reading_text.h"
#include "ui/button_row.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/widget_factory.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>

#include <utility>

namespace ori9 {

namespace {

// Marks list items that have an edit. Unedited items get four spaces instead, so the captions line
// up.
constexpr const char* kEditedMark = "\u25CF "; // a dot before every edited section

// An empty vector gives an empty string. No trailing newline is added.
QString Joined(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines) {
        joined << QString::fromStdString(line);
    }
    return joined.join(QLatin1Char('\n'));
}

// The search text and every haystack pass through this, so matching ignores case, including
// non-ASCII case forms.
QString Folded(const QString& text) {
    return text.toCaseFolded();
}

// The index in a QString of a byte offset into its UTF-8 text.
int TextIndex(const std::string& utf8, std::size_t offset) {
    // It decodes the first offset bytes and counts the UTF-16 units. For example, in "éa", offset
    // 2 covers "é" and gives index 1.
    return static_cast<int>(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(offset)).size());
}

} // namespace

ReadingsEditorWindow::ReadingsEditorWindow(Services services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    // Widgets must exist before sections are loaded and listed. Selecting the first row happens
    // outside FillList's signal blocker, so the row-change handler can show that section.
    // LoadEdits comes last because its reply lists and shows the edits later.
    BuildControls();
    LoadSections();
    FillList();
    if (sectionList->count() > 0) {
        sectionList->setCurrentRow(0);
    }
    LoadEdits();
}

void ReadingsEditorWindow::LoadEdits() {
    // The edits come from the register worker; until they are here the edited box only shows.
    editedText->setReadOnly(true);
    m_services.clients.Ask(
        this, [](ClientRegister& reg) { return reg.ReadingEditList(); },
        [this](const std::vector<ReadingEdit>& edits) {
            // Replies are merged into the maps rather than replacing them. That is why Save's
            // failure path clears both maps before reloading.
            for (const ReadingEdit& edit : edits) {
                m_edits[{edit.file, edit.key}] = Joined(edit.lines);
                m_changed[{edit.file, edit.key}] = edit.changed;
            }
            editedText->setReadOnly(false);
            FillList();
            // A reload does not overwrite text the operator is already typing in the shown
            // section.
            if (m_current >= 0 && !Dirty()) {
                ShowSection(m_current);
            }
        },
        [this](const QString& why) {
            editedText->setReadOnly(false);
            m_services.messages.Inform(why);
        });
}

void ReadingsEditorWindow::BuildControls() {
    setObjectName(QStringLiteral("readingsEditorWindow"));
    setWindowTitle(Latin(messages::kReadingsTitle));
    resize(780, 540); // within the 800 x 600 main window

    auto* titleLabel = new QLabel(QStringLiteral("READINGS"), this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setFont(CaptionFont(16, true));
    titleLabel->setAlignment(Qt::AlignCenter);

    auto* body = new QHBoxLayout;
    body->addLayout(BuildSectionList(), 1);
    body->addLayout(BuildTexts(), 3);
    saveButton = CaptionButton(QStringLiteral("&Save"), "saveButton", this);
    resetButton = CaptionButton(QStringLiteral("&Reset to Shipped Text"), "resetButton", this);
    mainMenuButton = CaptionButton(QStringLiteral("&Main Menu"), "mainMenuButton", this);

    auto* page = new QVBoxLayout(this);
    page->addWidget(titleLabel);
    page->addLayout(body, 1);
    page->addLayout(ButtonRow({saveButton, resetButton}, mainMenuButton));

    // Tab order runs search, list, your text, then the buttons. The read-only shipped text comes
    // last.
    setTabOrder(searchEdit, sectionList);
    setTabOrder(sectionList, editedText);
    setTabOrder(editedText, saveButton);
    setTabOrder(saveButton, resetButton);
    setTabOrder(resetButton, mainMenuButton);
    setTabOrder(mainMenuButton, shippedText);
    ConnectControls();
}

// The search box over the list of sections, by caption.
QLayout* ReadingsEditorWindow::BuildSectionList() {
    auto* searchLabel = new QLabel(QStringLiteral("Searc&h"), this);
    searchLabel->setFont(CaptionFont(10, true));
    searchEdit = new QLineEdit(this);
    searchEdit->setFont(CaptionFont(10));
    // FillList matches this against the caption, the key, the shipped text and any edited text.
    searchEdit->setPlaceholderText(QStringLiteral("a word of the caption or of the text"));
    searchEdit->setClearButtonEnabled(true);
    searchLabel->setBuddy(searchEdit);

    sectionList = new QListWidget(this);
    sectionList->setFont(CaptionFont(9));
    sectionList->setMinimumWidth(240);

    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    sectionList->setObjectName(QStringLiteral("sectionList"));

    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(searchEdit, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(search);
    left->addWidget(sectionList, 1);

    return left;
}

// The chosen section's caption, its shipped text beside the practitioner's own, and where
// the own text will break.
QLayout* ReadingsEditorWindow::BuildTexts() {
    captionLabel = new QLabel(this);
    captionLabel->setFont(CaptionFont(11, true));

    auto* shippedLabel = new QLabel(QStringLiteral("Shipped text"), this);
    shippedLabel->setFont(CaptionFont(10, true));
    shippedText = new QPlainTextEdit(this);
    shippedText->setReadOnly(true);
    // Neither text box wraps, so each saved line stays on one screen line. Where it will break in
    // print is shown by MarkBreaks' tints instead.
    shippedText->setLineWrapMode(QPlainTextEdit::NoWrap);
    shippedText->setTabChangesFocus(true);

    auto* editedLabel = new QLabel(QStringLiteral("&Your text"), this);
    editedLabel->setFont(CaptionFont(10, true));
    editedText = new QPlainTextEdit(this);
    editedText->setLineWrapMode(QPlainTextEdit::NoWrap);
    editedText->setTabChangesFocus(true);
    editedLabel->setBuddy(editedText);

    breaksLabel = new QLabel(this);
    breaksLabel->setFont(CaptionFont(9));
    breaksLabel->setWordWrap(true);
    stateLabel = new QLabel(this);
    stateLabel->setFont(CaptionFont(9));

    const std::pair<QObject*, const char*> named[] = {
        {captionLabel, "captionLabel"}, {shippedText, "shippedText"}, {editedText, "editedText"},
        {breaksLabel, "breaksLabel"},   {stateLabel, "stateLabel"},
    };
    for (const auto& [object, name] : named) {
        object->setObjectName(QString::fromLatin1(name));
    }

    auto* texts = new QGridLayout;
    texts->addWidget(captionLabel, 0, 0, 1, 2);
    texts->addWidget(shippedLabel, 1, 0);
    texts->addWidget(editedLabel, 1, 1);
    texts->addWidget(shippedText, 2, 0);
    texts->addWidget(editedText, 2, 1);
    texts->addWidget(breaksLabel, 3, 0, 1, 2);
    texts->addWidget(stateLabel, 4, 0, 1, 2);
    texts->setRowStretch(2, 1);

    return texts;
}

void ReadingsEditorWindow::ConnectControls() {
    connect(searchEdit, &QLineEdit::textChanged, this, [this] { FillList(); });
    // Item data holds the index into m_entries, not the row, because the search filter hides rows.
    connect(sectionList, &QListWidget::currentRowChanged, this, [this](int row) {
        QListWidgetItem* item = row < 0 ? nullptr : sectionList->item(row);
        const int entry = item ? item->data(Qt::UserRole).toInt() : -1;
        if (entry < 0 || entry == m_current) {
            return;
        }
        if (!AskToKeepChanges()) {
            // FillList reselects m_current with signals blocked. The selection snaps back without
            // running this handler again.
            FillList(); // back on the section that is still being edited
            return;
        }
        ShowSection(entry);
    });
    connect(editedText, &QPlainTextEdit::textChanged, this, [this] { MarkBreaks(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { Save(); });
    connect(resetButton, &QPushButton::clicked, this, [this] { Reset(); });
    connect(mainMenuButton, &QPushButton::clicked, this, &QWidget::close);

    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_S, [this] { Save(); });
    keys->Add(Qt::Key_R, [this] { Reset(); });
    // Ctrl+M goes through close(), so closeEvent still asks about unsaved changes.
    keys->Add(Qt::Key_M, [this] { close(); });
    keys->Install();
}

void ReadingsEditorWindow::LoadSections() {
    const DataFolder& data = m_services.data;
    // The sections of the prediction files, then the readings of the Lo Shu grid and the
    // Kua number.
    for (const SectionId& id : EditableSections(data)) {
        // The searchable field is left empty here and built just below from the caption, the key
        // and the shipped text.
        Entry entry{id, QString::fromStdString(SectionCaption(id.file, id.key)),
                    Joined(ShippedLines(data, id)), QString()};
        entry.searchable =
            Folded(entry.caption + QLatin1Char(' ') + QString::fromStdString(entry.id.key) +
                   QLatin1Char(' ') + entry.shipped);
        m_entries.push_back(std::move(entry));
    }
}

QString ReadingsEditorWindow::EditedText(const Entry& entry) const {
    const auto found = m_edits.find({entry.id.file, entry.id.key});
    // The operator's text if an edit is recorded for the section. Otherwise the shipped text.
    return found == m_edits.end() ? entry.shipped : found->second;
}

void ReadingsEditorWindow::FillList() {
    // The blocker keeps clearing and refilling from firing currentRowChanged, which would ask
    // about changes or switch sections.
    const QSignalBlocker quiet(sectionList);
    sectionList->clear();
    const QString wanted = Folded(searchEdit->text().trimmed());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        const bool edited = m_edits.contains({entry.id.file, entry.id.key});
        // An empty search shows every section. Otherwise a section stays if its caption, key or
        // shipped text matches. An edited section also stays if its own text matches.
        if (!wanted.isEmpty() && !entry.searchable.contains(wanted) &&
            !(edited && Folded(EditedText(entry)).contains(wanted))) {
            continue;
        }
        auto* item = new QListWidgetItem(
            (edited ? QString::fromUtf8(kEditedMark) : QStringLiteral("    ")) + entry.caption,
            sectionList);
        item->setData(Qt::UserRole, static_cast<int>(i));
        item->setToolTip(QString::fromStdString(entry.id.file + " " + entry.id.key));
        if (edited) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        // The section being edited is selected again only if it survives the filter. Otherwise the
        // list has no current item.
        if (static_cast<int>(i) == m_current) {
            sectionList->setCurrentItem(item);
        }
    }
}

Language ReadingsEditorWindow::CurrentLanguage() const {
    // With no section shown, English is used. Otherwise the section key decides the language.
    return m_current < 0 ? Language::English
                         : SectionLanguage(m_entries[static_cast<std::size_t>(m_current)].id.key);
}

void ReadingsEditorWindow::ShowSection(int entryIndex) {
    // Set first, because CurrentLanguage and Dirty read it.
    m_current = entryIndex;
    const Entry& entry = m_entries[static_cast<std::size_t>(entryIndex)];
    const Language language = CurrentLanguage();
    const QFont font = TextFont(language, language == Language::English ? 12 : 14);
    shippedText->setFont(font);
    editedText->setFont(font);
    captionLabel->setText(entry.caption + QStringLiteral("   (") +
                          QString::fromStdString(entry.id.file + " " + entry.id.key) +
                          QLatin1Char(')'));
    shippedText->setPlainText(entry.shipped);
    // This becomes the baseline for Dirty. setPlainText then fires textChanged, so MarkBreaks
    // re-tints the new text.
    m_loadedText = EditedText(entry);
    editedText->setPlainText(m_loadedText);
    const auto edit = m_edits.find({entry.id.file, entry.id.key});
    const bool edited = edit != m_edits.end();
    resetButton->setEnabled(edited);
    QString state = QStringLiteral("The shipped text: not edited.");
    if (edited) {
        state = QStringLiteral("Edited");
        const auto changed = m_changed.find({entry.id.file, entry.id.key});
        // Save records an empty time until the worker confirms. Until then the state reads only
        // "Edited".
        if (changed != m_changed.end() && !changed->second.empty()) {
            state += QStringLiteral(", last changed ") + QString::fromStdString(changed->second) +
                     QStringLiteral(" (UTC)");
        }
        state += QStringLiteral(". Reports, printouts and sheets use this text.");
    }
    stateLabel->setText(state);
}

bool ReadingsEditorWindow::Dirty() const {
    return m_current >= 0 && editedText->toPlainText() != m_loadedText;
}

// Returns whether the caller may go on. If there are no changes, or the answer is No, it returns
// true and the unsaved text is dropped. If the answer is Yes, it returns Save's result, so a text
// that fails preparation stops the switch or the close.
bool ReadingsEditorWindow::AskToKeepChanges() {
    if (!Dirty()) {
        return true;
    }
    const Messages::Answer answer = m_services.messages.YesNo(Latin(messages::kSaveReadingChanges),
                                                              Latin(messages::kReadingsTitle));
    return answer == Messages::Answer::Yes ? Save() : true;
}

bool ReadingsEditorWindow::Save() {
    if (m_current < 0) {
        return true;
    }
    const Entry& entry = m_entries[static_cast<std::size_t>(m_current)];
    // Any failure reason comes from PrepareReading. The lines it returns are what gets saved, and
    // they may differ from what was typed, broken at the printed width.
    const PreparedReading prepared =
        PrepareReading(editedText->toPlainText().toStdString(), CurrentLanguage());
    if (!prepared.ok()) {
        m_services.messages.Inform(QString::fromStdString(prepared.reason()),
                                   Latin(messages::kReadingsTitle));
        editedText->setFocus();
        return false;
    }
    // Shown as saved at once; the register worker stores it. Should that fail, the operator
    // is told and the section shows what the register holds.
    const EditKey key{entry.id.file, entry.id.key};
    // Dirty is still true right after Stored, since the editor holds the typed text. Stored
    // therefore leaves the display alone, and the explicit ShowSection loads the prepared lines
    // and resets the baseline.
    Stored(key, Joined(prepared.value()), std::string());
    ShowSection(m_current);
    FillList();
    QPointer<ReadingsEditorWindow> self(this);
    RegisterWorker& worker = m_services.clients;
    Messages& messages = m_services.messages;
    // With no context object, the reply still runs after the window has closed. The QPointer
    // guards every use of the window. The worker and messages are captured by reference, so they
    // must outlive the request.
    worker.Ask(
        nullptr,
        [edit = ReadingEdit{entry.id.file, entry.id.key, prepared.value(), ""}](
            ClientRegister& reg) { return reg.SaveReadingEdit(edit); },
        [self, &worker, key](const ReadingEdit& saved) {
            worker.RefreshShared(); // reports read the new wording from now on
            if (self) {
                self->Stored(key, Joined(saved.lines), saved.changed);
            }
        },
        [self, &messages](const QString& why) {
            messages.Inform(why);
            if (self) {
                // The optimistic entry is dropped, and the section then shows only what the
                // register returns.
                self->m_edits.clear();
                self->m_changed.clear();
                self->LoadEdits();
            }
        });
    // True means the save was queued, not that the register confirmed it.
    return true;
}

// Records the text and its change time. The shown section is redisplayed only if it is this key
// and has no unsaved typing.
void ReadingsEditorWindow::Stored(const EditKey& key, const QString& text,
                                  const std::string& changed) {
    m_edits[key] = text;
    m_changed[key] = changed;
    const bool shown =
        m_current >= 0 && EditKey{m_entries[static_cast<std::size_t>(m_current)].id.file,
                                  m_entries[static_cast<std::size_t>(m_current)].id.key} == key;
    if (shown && !Dirty()) {
        ShowSection(m_current);
    }
}

void ReadingsEditorWindow::Reset() {
    if (m_current < 0) {
        return;
    }
    const Entry& entry = m_entries[static_cast<std::size_t>(m_current)];
    // Does nothing if there is no edit to reset. The button is also disabled in that case by
    // ShowSection.
    if (!m_edits.contains({entry.id.file, entry.id.key})) {
        return;
    }
    if (m_services.messages.YesNo(Latin(messages::kResetReading),
                                  Latin(messages::kReadingsTitle)) != Messages::Answer::Yes) {
        return;
    }
    // Removed locally before the worker is asked. If the worker fails, LoadEdits merges the
    // register's edit back in.
    m_edits.erase({entry.id.file, entry.id.key});
    m_changed.erase({entry.id.file, entry.id.key});
    ShowSection(m_current);
    FillList();
    QPointer<ReadingsEditorWindow> self(this);
    RegisterWorker& worker = m_services.clients;
    Messages& messages = m_services.messages;
    worker.Ask(
        nullptr,
        [file = entry.id.file, key = entry.id.key](ClientRegister& reg) {
            reg.ResetReadingEdit(file, key);
        },
        [&worker] { worker.RefreshShared(); },
        [self, &messages](const QString& why) {
            messages.Inform(why);
            if (self) {
                self->LoadEdits();
            }
        });
}

// Tints the part of each long line that the printed report puts on a further line, one tint
// per printed line, so the operator sees where the page will break it.
void ReadingsEditorWindow::MarkBreaks() {
    const Language language = CurrentLanguage();
    const QColor tints[] = {QColor(255, 236, 160), QColor(190, 220, 255)};
    QList<QTextEdit::ExtraSelection> marks;
    int longLines = 0;
    int extraLines = 0;
    for (QTextBlock block = editedText->document()->begin(); block.isValid();
         block = block.next()) {
        const std::string utf8 = block.text().toStdString();
        // Byte offsets where each further printed line begins. An empty result means the line
        // fits.
        const std::vector<std::size_t> breaks = PrintedBreaks(utf8, language);
        if (breaks.empty()) {
            continue;
        }
        ++longLines;
        extraLines += static_cast<int>(breaks.size());
        for (std::size_t i = 0; i < breaks.size(); ++i) {
            const int from = TextIndex(utf8, breaks[i]);
            // Each segment runs from one break to the next, and the last runs to the end of the
            // line. For example, an ASCII line of 100 characters with breaks at 40 and 80 gets
            // tints over 40 to 80 and 80 to 100, and adds 2 to extraLines.
            const int to = i + 1 < breaks.size() ? TextIndex(utf8, breaks[i + 1])
                                                 : static_cast<int>(block.text().size());
            QTextEdit::ExtraSelection mark;
            // The two tints alternate, so neighbouring printed lines can be told apart.
            mark.format.setBackground(tints[i % 2]);
            mark.cursor = QTextCursor(block);
            mark.cursor.setPosition(block.position() + from);
            mark.cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
            marks << mark;
        }
    }
    editedText->setExtraSelections(marks);
    breaksLabel->setText(
        longLines == 0
            ? QStringLiteral("Every line fits on a printed line (%1 characters).")
                  .arg(PrintedLineWidth(language))
            : QStringLiteral("%1 line(s) are longer than a printed line (%2 characters): the "
                             "tinted text goes onto %3 further printed line(s), and is saved "
                             "broken there.")
                  .arg(longLines)
                  .arg(PrintedLineWidth(language))
                  .arg(extraLines));
}

void ReadingsEditorWindow::closeEvent(QCloseEvent* event) {
    if (AskToKeepChanges()) {
        // Taking the current text as loaded makes Dirty false, so a later close does not ask
        // again.
        m_loadedText = editedText->toPlainText();
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace ori9

/*
 * One dialog that edits either the header or the footer lines of the letterhead, chosen through a
 * static EditorKind table. Each EditedLine pairs a Letterhead member pointer with an optional
 * caption, and the constructor makes one box per entry, keeping the pair in m_boxes; the header
 * kind also gets the brand controls for the notice switches and the logo. Load asks the register
 * worker for the record and fills every box through its member pointer. Save checks any new logo
 * on the dialog's thread, then has the worker read the record afresh, overwrite only this editor's
 * fields and write it back.
 */
#include "records/ui/letterhead_editor_window.h"

#include "core/message_texts.h"
#include "records/letterhead.h"
#include "services/register_worker.h"
#include "store/client_register.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/widget_factory.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace ori9 {

namespace {

struct EditedLine {
    // Pointer to the Letterhead string this line edits; Load and Save both go through it, so
    // editing another line needs only a new table entry.
    std::string Letterhead::*field;
    const char* caption; // shown above the box, or nullptr
};

// What tells the two editors apart.
struct EditorKind {
    const char* objectName;
    const char* title;
    const char* heading;
    const char* saveCaption;
    const char* mainMenuCaption;
    std::vector<EditedLine> lines;
    bool controlKeys; // Ctrl+S and Ctrl+M mirror the buttons
};

// Both kinds are function-local statics, built on first use and returned by reference; any value
// other than Header yields the footer.
const EditorKind& KindOf(LetterheadLines lines) {
    static const EditorKind header{
        "Form10",
        "Header - Enter 3 Lines about your Company's Name & Address",
        "Enter Three Lines of Header",
        "&Save",
        "&Main Menu",
        {{&Letterhead::header, nullptr},
         {&Letterhead::h1, nullptr},
         {&Letterhead::h2, nullptr},
         // The fourth line is printed in the greeting letters and shown above the client list.
         {&Letterhead::h3, "Fourth line (phone, e-mail) for letters"},
         {&Letterhead::noticeEnglish, "Notice under English pages (empty: the program's own)"},
         {&Letterhead::noticeHindi, "Notice under Hindi pages (empty: the program's own)"}},
        true};
    static const EditorKind footer{
        "Form11", "Footer",    "Enter Two Lines of  Footer",
        "Save",   "Main Menu", {{&Letterhead::f1, nullptr}, {&Letterhead::f2, nullptr}},
        false};
    return lines == LetterheadLines::Header ? header : footer;
}

QLineEdit* LineBox(const QString& name, const std::string& line) {
    // Unlike LetterheadLineBox, which shows a line through the English conversion, this box takes
    // the line as UTF-8 text.
    auto* box = new QLineEdit(QString::fromStdString(line)); // UTF-8, any script
    box->setObjectName(name);
    box->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    box->setMinimumWidth(420);
    return box;
}

} // namespace

LetterheadEditorWindow::LetterheadEditorWindow(Services services, LetterheadLines lines,
                                               QWidget* parent)
    : QDialog(parent), m_services(services) {
    const EditorKind& kind = KindOf(lines);
    setObjectName(QString::fromLatin1(kind.objectName));
    setWindowTitle(Latin(kind.title));
    QList<QWidget*> shown;
    QList<QLabel*> captions;
    for (const EditedLine& line : kind.lines) {
        // Names run Text1, Text2, ... in table order because m_boxes grows by one each pass; the
        // header kind yields Text1 to Text6.
        QLineEdit* box = LineBox(QStringLiteral("Text%1").arg(m_boxes.size() + 1), std::string());
        m_boxes.emplace_back(line.field, box);
        // A captioned line puts its label into the layout just above its box.
        if (line.caption) {
            auto* caption = new QLabel(Latin(line.caption));
            caption->setBuddy(box);
            shown << caption;
        }
        shown << box;
    }
    m_saveButton = NamedButton(Latin(kind.saveCaption), "saveButton");
    m_mainMenuButton = NamedButton(Latin(kind.mainMenuCaption), "mainMenuButton");

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(Latin(kind.heading));
    heading->setFont(CaptionFont(10, true));
    layout->addWidget(heading);
    for (QWidget* widget : shown) {
        layout->addWidget(widget);
    }
    // The brand controls go after the line boxes and before the button row.
    if (lines == LetterheadLines::Header) {
        AddBrand(layout);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(m_saveButton);
    row->addWidget(m_mainMenuButton);
    layout->addLayout(row);

    connect(m_saveButton, &QPushButton::clicked, this, &LetterheadEditorWindow::Save);
    connect(m_mainMenuButton, &QPushButton::clicked, this, &QDialog::reject);
    if (kind.controlKeys) {
        auto* keys = new ControlKeys(this);
        keys->Add(Qt::Key_S, [this] { Save(); });
        keys->Add(Qt::Key_M, [this] { reject(); });
        keys->Install();
    }
    // Load runs last, once m_saveButton exists, because SetWaiting disables it.
    Load();
}

void LetterheadEditorWindow::AddBrand(QVBoxLayout* layout) {
    // Created only here, so every brand pointer stays null in the footer editor; Load and Save
    // test one of them to tell the kinds apart.
    m_noticeShown = new QCheckBox(QStringLiteral("Print the notice under each page"));
    m_noticeShown->setObjectName(QStringLiteral("Check1"));
    m_contactOnPages = new QCheckBox(QStringLiteral("Print the fourth line on report pages too"));
    m_contactOnPages->setObjectName(QStringLiteral("Check2"));
    m_logoState = new QLabel;
    m_logoState->setObjectName(QStringLiteral("logoLabel"));
    m_logoEdit = new QLineEdit;
    m_logoEdit->setObjectName(QStringLiteral("logoEdit"));
    m_logoEdit->setPlaceholderText(QStringLiteral("a PNG file for title pages and letters"));
    auto* browse = NamedButton(QStringLiteral("&Logo..."), "logoBrowseButton");
    m_removeLogo = new QCheckBox(QStringLiteral("Print without a logo"));
    m_removeLogo->setObjectName(QStringLiteral("Check3"));
    layout->addWidget(m_noticeShown);
    layout->addWidget(m_contactOnPages);
    layout->addWidget(m_logoState);
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logoEdit);
    logoRow->addWidget(browse);
    layout->addLayout(logoRow);
    layout->addWidget(m_removeLogo);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(
            this, QStringLiteral("Logo"), m_logoEdit->text(), QStringLiteral("PNG images (*.png)"));
        if (!chosen.isEmpty()) {
            m_logoEdit->setText(chosen);
        }
    });
    // Says no logo until Load learns whether the record holds one.
    ShowLogoState(false);
}

void LetterheadEditorWindow::ShowLogoState(bool kept) {
    m_logoState->setText(kept ? QStringLiteral("A logo is kept; choose another file to change it")
                              : QStringLiteral("No logo is kept"));
}

// The lines arrive from the register worker; the boxes and Save wait, disabled, until then.
void LetterheadEditorWindow::Load() {
    SetWaiting(true);
    // The handlers may run after the dialog is gone; the guarded pointer is then null and they
    // leave the dialog alone.
    QPointer<LetterheadEditorWindow> self(this);
    Messages& messages = m_services.messages;
    m_services.clients.Ask(
        this, [](ClientRegister& reg) { return reg.Read(); },
        [self](const Letterhead& letterhead) {
            if (!self) {
                return;
            }
            for (const auto& [field, box] : self->m_boxes) {
                box->setText(QString::fromStdString(letterhead.*field));
            }
            // m_noticeShown is set only in the header kind, so the footer editor skips the brand.
            if (self->m_noticeShown) {
                self->m_noticeShown->setChecked(letterhead.noticeShown);
                self->m_contactOnPages->setChecked(letterhead.contactOnPages);
                // Only whether a logo is stored is shown; the path box stays empty.
                self->ShowLogoState(!letterhead.logo.empty());
            }
            self->SetWaiting(false);
        },
        [self, &messages](const QString& why) {
            if (self) {
                self->SetWaiting(false);
            }
            // The message is given even when the dialog has already closed.
            messages.Inform(Latin(messages::kNoClientStore) + why);
        });
}

void LetterheadEditorWindow::SetWaiting(bool waiting) {
    for (const auto& entry : m_boxes) {
        // Only the line boxes and Save are switched; the brand controls keep their state.
        entry.second->setEnabled(!waiting);
    }
    m_saveButton->setEnabled(!waiting);
}

// Reads the record afresh and writes it with this editor's lines (on the register worker,
// in one go), so the lines the other editor keeps stay as stored.
void LetterheadEditorWindow::Save() {
    if (!m_saveButton->isEnabled()) {
        return; // the lines are still being read, or the save is on its way
    }
    // A new logo is read and checked here, so a file that is no PNG image keeps the editor.
    std::optional<std::string> logo;
    // Ticking "Print without a logo" wins over any typed path and stores an empty logo; with an
    // empty path and the box unticked, logo stays unset and the stored logo is kept.
    if (m_logoEdit && m_removeLogo->isChecked()) {
        logo = std::string();
    } else if (m_logoEdit && !m_logoEdit->text().isEmpty()) {
        QFile file(m_logoEdit->text());
        if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
            m_services.messages.Inform(Latin(messages::kLogoNotPng));
            return;
        }
        // The size is checked before reading, so an oversized file is never loaded into memory.
        if (file.size() > static_cast<qint64>(kLargestLogo)) {
            m_services.messages.Inform(Latin(messages::kLogoTooLarge));
            return;
        }
        const QByteArray bytes = file.readAll();
        logo = std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // CheckLogo's reason is shown as it is, and the dialog stays open with Save enabled, since
        // the button has not been disabled yet.
        if (const Result<ImageSize> checked = CheckLogo(*logo); !checked.ok()) {
            m_services.messages.Inform(QString::fromStdString(checked.reason()));
            return;
        }
    }
    m_saveButton->setEnabled(false);
    // Field and text pairs are copied out on this thread, so the worker's lambda touches no
    // widget.
    std::vector<std::pair<std::string Letterhead::*, std::string>> typed;
    for (const auto& [field, box] : m_boxes) {
        typed.emplace_back(field, box->text().toStdString()); // kept in any script
    }
    // Stays empty in the footer editor, so the worker keeps the stored switches.
    std::optional<std::pair<bool, bool>> switches;
    if (m_noticeShown) {
        switches.emplace(m_noticeShown->isChecked(), m_contactOnPages->isChecked());
    }
    QPointer<LetterheadEditorWindow> self(this);
    Messages& messages = m_services.messages;
    RegisterWorker& worker = m_services.clients;
    worker.Ask(
        this,
        [typed = std::move(typed), switches, logo = std::move(logo)](ClientRegister& reg) {
            // Reading inside the same worker call keeps the fields this editor does not show, such
            // as the other editor's lines, as stored.
            Letterhead letterhead = reg.Read();
            for (const auto& [field, line] : typed) {
                letterhead.*field = line;
            }
            if (switches) {
                letterhead.noticeShown = switches->first;
                letterhead.contactOnPages = switches->second;
            }
            // An empty string removes the logo; an unset logo leaves the stored one untouched.
            if (logo) {
                letterhead.logo = *logo;
            }
            reg.WriteLetterhead(letterhead);
        },
        [self, &worker] {
            // Runs even if the dialog is gone, so printouts still pick up the saved record.
            worker.RefreshShared(); // printouts read the new lines from now on
            if (self) {
                self->accept();
            }
        },
        [self, &messages](const QString& why) {
            messages.Inform(Latin(messages::kStoreFailed) + why);
            if (self) {
                // Save is enabled again so the operator can retry; the typed lines are still in
                // their boxes.
                self->m_saveButton->setEnabled(true);
            }
        });
}

} // namespace ori9

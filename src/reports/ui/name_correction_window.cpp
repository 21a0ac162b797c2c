/*
 * Shows the spellings of the current person's name that SuggestNames finds for the birth number, a
 * row each with its changes, edits, total, name number, verdict and first characteristics line.
 * Fill rebuilds the list when the window opens and whenever the surname box is toggled. Making a
 * row current shows what changed under the list and enables Use; Use or a double click hands the
 * plain spelling and the formatted date of birth to the choose callback. The print, preview and
 * PDF buttons get a routine from Sheet that works the suggestions out again for the printed sheet.
 */
#include "reports/ui/name_correction_window.h"

#include "core/digits.h"
#include "core/hindi_text.h"
#include "core/name_correction.h"
#include "core/person.h"
#include "reports/printed_name_correction.h"
#include "texts/characteristics.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/printout_buttons.h"
#include "ui/printout_file_name.h"
#include "ui/widget_factory.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ori9 {

namespace {

// Column indexes in display order; kColumns is their count and must stay last, as setColumnCount
// and the Hindi heads loop rely on it.
enum Column { kSpelling, kChanges, kEdits, kTotal, kLucky, kVerdict, kCharacteristic, kColumns };

// Both roles sit on the spelling column beside Qt::UserRole, which holds the plain spelling that
// ChooseItem hands on.
constexpr int kMarkedRole = Qt::UserRole + 1;  // the spelling as rich text, changes marked
constexpr int kChangesRole = Qt::UserRole + 2; // what was changed, in the screen's language

// The spelling with its changed letters in bold, underlined and coloured.
QString MarkedSpelling(const NameCandidate& candidate) {
    QString html;
    std::size_t next = 0;
    // The cursor into changedAt only moves forward, so changedAt must hold ascending positions;
    // for LAXMI with changedAt {2} only the X gets the marking tags.
    for (std::size_t at = 0; at < candidate.name.size(); ++at) {
        // Each byte becomes one character, escaped so a letter such as & cannot be read as markup.
        const QString letter = QString(QChar(candidate.name[at])).toHtmlEscaped();
        const bool changed = next < candidate.changedAt.size() && candidate.changedAt[next] == at;
        next += changed ? 1 : 0;
        html += changed
                    ? QStringLiteral("<b><u><font color=\"#b00000\">%1</font></u></b>").arg(letter)
                    : letter;
    }
    return html;
}

// Paints the spelling column from its rich text, so the changed letters stand out.
class MarkedSpellingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString html = index.data(kMarkedRole).toString();
        // A row without marked text is painted the default way.
        if (html.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Background, selection and focus are drawn with the text cleared, and the rich text is
        // then drawn over them.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.text.clear();
        plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        QTextDocument document;
        document.setDefaultFont(plain.font);
        document.setHtml(html);
        document.setDocumentMargin(0);
        painter->save();
        // Three pixels in from the left and, with the zero margin, centred vertically on the row.
        const QRect area = option.rect.adjusted(3, 0, 0, 0);
        painter->translate(area.left(),
                           area.top() + (area.height() - document.size().height()) / 2);
        QAbstractTextDocumentLayout::PaintContext context;
        // Selected rows draw plain letters in the highlighted-text colour; the changed letters
        // keep their own colour from the font tag.
        if (option.state & QStyle::State_Selected) {
            context.palette.setColor(QPalette::Text,
                                     option.palette.color(QPalette::HighlightedText));
        }
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }
};

} // namespace

NameCorrectionWindow::NameCorrectionWindow(Services services, CurrentPerson person, Choose choose,
                                           QWidget* parent)
    : QDialog(parent), m_services(services), m_person(std::move(person)),
      m_choose(std::move(choose)) {
    setObjectName(QStringLiteral("nameCorrectionWindow"));
    setWindowTitle(QStringLiteral("Name Correction"));
    resize(780, 480); // within the 800 x 600 screen the program is made for

    m_personLabel = new QLabel(this);
    m_personLabel->setObjectName(QStringLiteral("personLabel"));
    m_personLabel->setFont(CaptionFont(10, true));
    m_personLabel->setWordWrap(true);

    // The list must exist before the connections below use it.
    BuildCandidateList();
    m_changeLabel = new QLabel(this);
    m_changeLabel->setObjectName(QStringLiteral("changeLabel"));
    m_changeLabel->setWordWrap(true);
    m_changeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hindi words with the letters and arrows between them: the Devanagari face shows both.
    m_changeLabel->setFont(
        m_person.language == Language::English ? CaptionFont(10) : TextFont(m_person.language, 12));

    // The surname is the family's: it changes only when the numerologist says so.
    m_surnameCheck = new QCheckBox(QStringLiteral("Change the &surname too"), this);
    m_surnameCheck->setObjectName(QStringLiteral("surnameCheck"));
    // Toggling rebuilds the list, since the suggestions depend on the surname option.
    connect(m_surnameCheck, &QCheckBox::toggled, this, [this] { Fill(); });

    m_useButton = NamedButton(QStringLiteral("&Use this spelling"), "useButton", this);
    // Disabled until a row is current; the currentItemChanged handler below keeps it in step.
    m_useButton->setEnabled(false);
    connect(m_useButton, &QPushButton::clicked, this,
            [this] { ChooseItem(m_candidateList->currentItem()); });
    connect(m_candidateList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        m_useButton->setEnabled(item != nullptr);
        ShowChanges(item);
    });

    m_closeButton = NamedButton(QStringLiteral("&Close"), "closeButton", this);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Ctrl+M goes back to the main screen (Esc too, as in every dialog).
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_M, [this] { m_closeButton->click(); });

    // The sheet for the client: the spellings with their working, on paper, in the preview
    // or as a PDF.
    m_printButton = NamedButton(QStringLiteral("&Print"), "printButton", this);
    m_previewButton = NamedButton(QStringLiteral("Pre&view"), "previewButton", this);
    m_pdfButton = NamedButton(QStringLiteral("Save as P&DF"), "pdfButton", this);
    // The sheet callback, and a file name built from the name as shown in English, go to the
    // shared printout buttons.
    ConnectPrintoutButtons(
        this, m_services, m_printButton, m_previewButton, m_pdfButton, [this] { return Sheet(); },
        [this] {
            return PrintoutFileName(Shown(m_person.nameOk, Language::English),
                                    QStringLiteral("Name correction"));
        });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_surnameCheck);
    buttons->addStretch();
    for (QPushButton* button :
         {m_useButton, m_printButton, m_previewButton, m_pdfButton, m_closeButton}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_personLabel);
    layout->addWidget(m_candidateList, 1);
    layout->addWidget(m_changeLabel);
    layout->addLayout(buttons);

    keys->Install();
    // Filled last, once every widget that Fill touches exists.
    Fill();
}

// The spellings found, a row each with its working; a double click chooses one.
void NameCorrectionWindow::BuildCandidateList() {
    m_candidateList = new QTreeWidget(this);
    m_candidateList->setObjectName(QStringLiteral("candidateList"));
    m_candidateList->setColumnCount(kColumns);
    m_candidateList->setHeaderLabels({QStringLiteral("Spelling"), QStringLiteral("Changes"),
                                      QStringLiteral("What changed"), QStringLiteral("Total"),
                                      QStringLiteral("Name No."), QStringLiteral("Verdict"),
                                      QStringLiteral("Characteristics")});
    // The Hindi heads replace the English ones by column index, one for each of the seven columns.
    if (m_person.language != Language::English) {
        // The column heads follow the main screen's language, as the verdicts below do.
        const char* const heads[] = {"वर्तनी", "बदलाव", "क्या बदला",  "योग",
                                     "नामांक", "फल",    "मुख्य विशेषता"};
        for (int column = 0; column < kColumns; ++column) {
            m_candidateList->headerItem()->setText(
                column, Shown(HindiText(heads[column]), Language::Hindi));
        }
        m_candidateList->header()->setFont(TextFont(Language::Hindi, 13, true));
    }
    m_candidateList->setRootIsDecorated(false);
    m_candidateList->setUniformRowHeights(true);
    // The list itself is in the English face; the verdict and characteristics cells get the
    // language's face row by row.
    m_candidateList->setFont(TextFont(Language::English, 11));
    // Columns take their content's width and the last one takes the rest.
    m_candidateList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_candidateList->header()->setStretchLastSection(true);
    m_candidateList->setToolTip(
        QStringLiteral("Double-click a spelling to check it on the main screen"));
    // Only the spelling column paints marked text; the list owns the delegate.
    m_candidateList->setItemDelegateForColumn(kSpelling,
                                              new MarkedSpellingDelegate(m_candidateList));
    connect(m_candidateList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ChooseItem(item); });
}

NameCorrectionOptions NameCorrectionWindow::Options() const {
    // The default number of candidates, with the surname allowed to change only while the box is
    // ticked.
    return {kDefaultCandidateLimit, m_surnameCheck->isChecked()};
}

Printouts::Routine NameCorrectionWindow::Sheet() const {
    // As last read by the register worker: the sheet never waits for the register.
    const LetterheadSource& letterhead = m_services.clients.letterhead();
    // The person and options are copied when Sheet is called, so a later toggle does not change a
    // routine already handed out; the letterhead is held by reference and is read, and the
    // suggestions worked out, only when the routine runs.
    return [person = m_person, options = Options(), &letterhead](PrintDevice& device) {
        PrintNameCorrection(person.nameOk, person.dateOfBirth, person.birthNumber,
                            SuggestNames(person.nameOk, person.birthNumber, options),
                            person.language, letterhead.Read(), device);
    };
}

void NameCorrectionWindow::Fill() {
    // Cleared first, so an early return leaves an empty list, a blank change label and a disabled
    // Use button.
    m_candidateList->clear();
    m_useButton->setEnabled(false);
    m_changeLabel->clear();
    const Language language = m_person.language;
    const NameReading given = ReadName(m_person.nameOk);
    // Both the person and the name reading must be accepted, with a birth number of at least 1.
    if (!m_person.accepted || !given.accepted || m_person.birthNumber < 1) {
        m_personLabel->setText(QStringLiteral(
            "Check a name and a date of birth on the main screen first: the spellings are "
            "worked out for them."));
        return;
    }
    ShowPerson(given);

    const char* file =
        language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    // The content may be missing, and then no row gets a characteristics text.
    const auto content = m_services.data.ReadFile(file);
    const QFont textFont = TextFont(language, language == Language::English ? 11 : 13);
    for (const NameCandidate& candidate :
         SuggestNames(m_person.nameOk, m_person.birthNumber, Options())) {
        AddCandidate(candidate, content, textFont);
    }
    // The hint about the surname box is added only while the box is unticked.
    if (m_candidateList->topLevelItemCount() == 0) {
        m_personLabel->setText(
            m_personLabel->text() +
            (m_surnameCheck->isChecked()
                 ? QStringLiteral("\nNo spelling that sounds the same corrects this name.")
                 : QStringLiteral("\nNo spelling that sounds the same corrects this name with "
                                  "the surname kept. Tick \"Change the surname too\" to let "
                                  "the surname change as well.")));
    } else {
        // Making the first row current fires currentItemChanged, which enables Use and fills the
        // change label.
        m_candidateList->setCurrentItem(m_candidateList->topLevelItem(0));
    }
}

// The person, the total of the name and its verdict, in the main screen's language.
void NameCorrectionWindow::ShowPerson(const NameReading& given) {
    const Language language = m_person.language;
    const Verdict verdict = Relationship(m_person.birthNumber, given.nameNumber);
    // The last arg call fills %6 with a literal %1 and %7 with the bad-number note or nothing, so
    // the text ends "- %1, a bad number" or "- %1", with the %1 left for the verdict word below.
    m_personLabel->setText(
        QStringLiteral("%1, born %2 (Birth No. %3): total %4, Name No. %5 - %6%7")
            .arg(Shown(m_person.nameOk, Language::English),
                 QString::fromStdString(FormatDate(m_person.dateOfBirth)))
            .arg(m_person.birthNumber)
            .arg(given.total)
            .arg(given.nameNumber)
            .arg(QStringLiteral("%1"), given.bad ? QStringLiteral(", a bad number") : QString()));
    // The verdict word in the main screen's language (a Hindi word needs the Hindi face).
    const QString word = Shown(ShortVerdictWord(verdict, language), language);
    if (language == Language::English) {
        // English fills the remaining %1 with the word directly.
        m_personLabel->setText(m_personLabel->text().arg(word));
    } else {
        m_personLabel->setTextFormat(Qt::RichText);
        // The text is escaped first, so characters in the name are not read as markup, and only
        // then is %1 filled with the word in a 14-point Hindi span; escaping leaves %1 untouched.
        m_personLabel->setText(m_personLabel->text().toHtmlEscaped().arg(
            QStringLiteral("<span style=\"font-family:'%1'; font-size:14pt\">%2</span>")
                .arg(TextFont(language, 14).family(), word.toHtmlEscaped())));
    }
}

// One spelling's row: the spelling (its changes marked), its working, its verdict and the
// first line of its characteristics.
void NameCorrectionWindow::AddCandidate(const NameCandidate& candidate,
                                        const std::optional<std::string>& characteristics,
                                        const QFont& textFont) {
    const Language language = m_person.language;
    // The parent constructor adds the row at the end of the list.
    auto* item = new QTreeWidgetItem(m_candidateList);
    item->setText(kSpelling, Shown(candidate.name, Language::English));
    // The plain spelling is kept apart from the shown text, for ChooseItem.
    item->setData(kSpelling, Qt::UserRole, QString::fromStdString(candidate.name));
    item->setData(kSpelling, kMarkedRole, MarkedSpelling(candidate));
    QStringList changed;
    for (const std::string& word : candidate.changedWords) {
        changed << QString::fromStdString(word);
    }
    // No changed words means the row is the name as given.
    item->setToolTip(kSpelling, changed.isEmpty()
                                    ? QStringLiteral("The name as given")
                                    : QStringLiteral("Changed: ") + changed.join(", "));
    item->setText(kChanges, QString::number(candidate.changes));
    QStringList edits;
    for (const std::string& edit : candidate.edits) {
        edits << QString::fromStdString(edit);
    }
    item->setText(kEdits, edits.join(QStringLiteral(", ")));
    // Kept on the spelling cell for ShowChanges to read when the row becomes current.
    item->setData(kSpelling, kChangesRole,
                  QString::fromStdString(ChangesText(m_person.nameOk, candidate, language)));
    item->setText(kTotal, QString::number(candidate.total));
    item->setText(kLucky, QString::number(candidate.nameNumber));
    item->setText(kVerdict, Shown(ShortVerdictWord(candidate.verdict, language), language));
    item->setFont(kVerdict, textFont);
    if (characteristics) {
        // The candidate is read again for its tags, and only the first characteristics line is
        // shown.
        const NameReading reading = ReadName(candidate.name);
        const auto lines = CharacteristicsLines(*characteristics, {reading.lkyTag, reading.bnoTag});
        if (!lines.empty()) {
            item->setText(kCharacteristic, Shown(lines.front(), language));
            item->setFont(kCharacteristic, textFont);
        }
    }
}

// "LAXMI NARAYANAN: KSH → X in LAKSHMI" under the list, for the spelling chosen in it.
void NameCorrectionWindow::ShowChanges(QTreeWidgetItem* item) {
    if (!item) {
        m_changeLabel->clear();
        return;
    }
    m_changeLabel->setText(item->text(kSpelling) + QStringLiteral(": ") +
                           item->data(kSpelling, kChangesRole).toString());
}

void NameCorrectionWindow::ChooseItem(QTreeWidgetItem* item) {
    // Nothing happens without an item or a choose callback.
    if (item && m_choose) {
        m_choose(item->data(kSpelling, Qt::UserRole).toString(),
                 QString::fromStdString(FormatDate(m_person.dateOfBirth)));
    }
}

} // namespace ori9

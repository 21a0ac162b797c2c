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

enum Column { kSpelling, kChanges, kTotal, kLucky, kVerdict, kCharacteristic, kColumns };

constexpr int kMarkedRole = Qt::UserRole + 1; // the spelling as rich text, changes marked

// The spelling with its changed letters in bold, underlined and coloured.
QString MarkedSpelling(const NameCandidate& candidate) {
    QString html;
    std::size_t next = 0;
    for (std::size_t at = 0; at < candidate.name.size(); ++at) {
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
        if (html.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.text.clear();
        plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        QTextDocument document;
        document.setDefaultFont(plain.font);
        document.setHtml(html);
        document.setDocumentMargin(0);
        painter->save();
        const QRect area = option.rect.adjusted(3, 0, 0, 0);
        painter->translate(area.left(),
                           area.top() + (area.height() - document.size().height()) / 2);
        QAbstractTextDocumentLayout::PaintContext context;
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

    personLabel = new QLabel(this);
    personLabel->setObjectName(QStringLiteral("personLabel"));
    personLabel->setFont(CaptionFont(10, true));
    personLabel->setWordWrap(true);

    BuildCandidateList();

    // The surname is the family's: it changes only when the numerologist says so.
    surnameCheck = new QCheckBox(QStringLiteral("Change the &surname too"), this);
    surnameCheck->setObjectName(QStringLiteral("surnameCheck"));
    connect(surnameCheck, &QCheckBox::toggled, this, [this] { Fill(); });

    useButton = NamedButton(QStringLiteral("&Use this spelling"), "useButton", this);
    useButton->setEnabled(false);
    connect(useButton, &QPushButton::clicked, this,
            [this] { ChooseItem(candidateList->currentItem()); });
    connect(candidateList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { useButton->setEnabled(item != nullptr); });

    closeButton = NamedButton(QStringLiteral("&Close"), "closeButton", this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Ctrl+M goes back to the main screen (Esc too, as in every dialog).
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_M, [this] { closeButton->click(); });

    // The sheet for the client: the spellings with their working, on paper, in the preview
    // or as a PDF.
    printButton = NamedButton(QStringLiteral("&Print"), "printButton", this);
    previewButton = NamedButton(QStringLiteral("Pre&view"), "previewButton", this);
    pdfButton = NamedButton(QStringLiteral("Save as P&DF"), "pdfButton", this);
    ConnectPrintoutButtons(
        this, m_services, printButton, previewButton, pdfButton, [this] { return Sheet(); },
        [this] {
            return PrintoutFileName(Shown(m_person.nameOk, Language::English),
                                    QStringLiteral("Name correction"));
        });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(surnameCheck);
    buttons->addStretch();
    for (QPushButton* button : {useButton, printButton, previewButton, pdfButton, closeButton}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(personLabel);
    layout->addWidget(candidateList, 1);
    layout->addLayout(buttons);

    keys->Install();
    Fill();
}

// The spellings found, a row each with its working; a double click chooses one.
void NameCorrectionWindow::BuildCandidateList() {
    candidateList = new QTreeWidget(this);
    candidateList->setObjectName(QStringLiteral("candidateList"));
    candidateList->setColumnCount(kColumns);
    candidateList->setHeaderLabels({QStringLiteral("Spelling"), QStringLiteral("Changes"),
                                    QStringLiteral("Total"), QStringLiteral("Name No."),
                                    QStringLiteral("Verdict"), QStringLiteral("Characteristics")});
    if (m_person.language != Language::English) {
        // The column heads follow the main screen's language, as the verdicts below do.
        const char* const heads[] = {"वर्तनी", "बदलाव", "योग", "नामांक", "फल", "मुख्य विशेषता"};
        for (int column = 0; column < kColumns; ++column) {
            candidateList->headerItem()->setText(column,
                                                 Shown(HindiText(heads[column]), Language::Hindi));
        }
        candidateList->header()->setFont(TextFont(Language::Hindi, 13, true));
    }
    candidateList->setRootIsDecorated(false);
    candidateList->setUniformRowHeights(true);
    candidateList->setFont(TextFont(Language::English, 11));
    candidateList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    candidateList->header()->setStretchLastSection(true);
    candidateList->setToolTip(
        QStringLiteral("Double-click a spelling to check it on the main screen"));
    candidateList->setItemDelegateForColumn(kSpelling, new MarkedSpellingDelegate(candidateList));
    connect(candidateList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ChooseItem(item); });
}

NameCorrectionOptions NameCorrectionWindow::Options() const {
    return {kDefaultCandidateLimit, surnameCheck->isChecked()};
}

Printouts::Routine NameCorrectionWindow::Sheet() const {
    // As last read by the register worker: the sheet never waits for the register.
    const LetterheadSource& letterhead = m_services.clients.letterhead();
    return [person = m_person, options = Options(), &letterhead](PrintDevice& device) {
        PrintNameCorrection(person.nameOk, person.dateOfBirth, person.birthNumber,
                            SuggestNames(person.nameOk, person.birthNumber, options),
                            person.language, letterhead.Read(), device);
    };
}

void NameCorrectionWindow::Fill() {
    candidateList->clear();
    useButton->setEnabled(false);
    const Language language = m_person.language;
    const NameReading given = ReadName(m_person.nameOk);
    if (!m_person.accepted || !given.accepted || m_person.birthNumber < 1) {
        personLabel->setText(QStringLiteral(
            "Check a name and a date of birth on the main screen first: the spellings are "
            "worked out for them."));
        return;
    }
    ShowPerson(given);

    const char* file =
        language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto content = m_services.data.ReadFile(file);
    const QFont textFont = TextFont(language, language == Language::English ? 11 : 13);
    for (const NameCandidate& candidate :
         SuggestNames(m_person.nameOk, m_person.birthNumber, Options())) {
        AddCandidate(candidate, content, textFont);
    }
    if (candidateList->topLevelItemCount() == 0) {
        personLabel->setText(
            personLabel->text() +
            (surnameCheck->isChecked()
                 ? QStringLiteral("\nNo spelling that sounds the same corrects this name.")
                 : QStringLiteral("\nNo spelling that sounds the same corrects this name with "
                                  "the surname kept. Tick \"Change the surname too\" to let "
                                  "the surname change as well.")));
    } else {
        candidateList->setCurrentItem(candidateList->topLevelItem(0));
    }
}

// The person, the total of the name and its verdict, in the main screen's language.
void NameCorrectionWindow::ShowPerson(const NameReading& given) {
    const Language language = m_person.language;
    const Verdict verdict = Relationship(m_person.birthNumber, given.nameNumber);
    personLabel->setText(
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
        personLabel->setText(personLabel->text().arg(word));
    } else {
        personLabel->setTextFormat(Qt::RichText);
        personLabel->setText(personLabel->text().toHtmlEscaped().arg(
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
    auto* item = new QTreeWidgetItem(candidateList);
    item->setText(kSpelling, Shown(candidate.name, Language::English));
    item->setData(kSpelling, Qt::UserRole, QString::fromStdString(candidate.name));
    item->setData(kSpelling, kMarkedRole, MarkedSpelling(candidate));
    QStringList changed;
    for (const std::string& word : candidate.changedWords) {
        changed << QString::fromStdString(word);
    }
    item->setToolTip(kSpelling, changed.isEmpty()
                                    ? QStringLiteral("The name as given")
                                    : QStringLiteral("Changed: ") + changed.join(", "));
    item->setText(kChanges, QString::number(candidate.changes));
    item->setText(kTotal, QString::number(candidate.total));
    item->setText(kLucky, QString::number(candidate.nameNumber));
    item->setText(kVerdict, Shown(ShortVerdictWord(candidate.verdict, language), language));
    item->setFont(kVerdict, textFont);
    if (characteristics) {
        const NameReading reading = ReadName(candidate.name);
        const auto lines = CharacteristicsLines(*characteristics, {reading.lkyTag, reading.bnoTag});
        if (!lines.empty()) {
            item->setText(kCharacteristic, Shown(lines.front(), language));
            item->setFont(kCharacteristic, textFont);
        }
    }
}

void NameCorrectionWindow::ChooseItem(QTreeWidgetItem* item) {
    if (item && m_choose) {
        m_choose(item->data(kSpelling, Qt::UserRole).toString(),
                 QString::fromStdString(FormatDate(m_person.dateOfBirth)));
    }
}

} // namespace ori9

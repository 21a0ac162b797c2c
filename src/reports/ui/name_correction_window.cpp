#include "reports/ui/name_correction_window.h"

#include "core/digits.h"
#include "core/name_correction.h"
#include "core/person.h"
#include "reports/printed_name_correction.h"
#include "texts/characteristics.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/printout_buttons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ori9 {

namespace {

enum Column { kSpelling, kChanges, kTotal, kLucky, kVerdict, kCharacteristic, kColumns };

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

    candidateList = new QTreeWidget(this);
    candidateList->setObjectName(QStringLiteral("candidateList"));
    candidateList->setColumnCount(kColumns);
    candidateList->setHeaderLabels({QStringLiteral("Spelling"), QStringLiteral("Changes"),
                                    QStringLiteral("Total"), QStringLiteral("Name No."),
                                    QStringLiteral("Verdict"), QStringLiteral("Characteristics")});
    candidateList->setRootIsDecorated(false);
    candidateList->setUniformRowHeights(true);
    candidateList->setFont(TextFont(Language::English, 11));
    candidateList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    candidateList->header()->setStretchLastSection(true);
    candidateList->setToolTip(
        QStringLiteral("Double-click a spelling to check it on the main screen"));
    connect(candidateList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ChooseItem(item); });

    closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Ctrl+M goes back to the main screen (Esc too, as in every dialog).
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_M, [this] { closeButton->click(); });

    // The sheet for the client: the spellings with their working, on paper, in the preview
    // or as a PDF.
    printButton = new QPushButton(QStringLiteral("&Print"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    previewButton = new QPushButton(QStringLiteral("Pre&view"), this);
    previewButton->setObjectName(QStringLiteral("previewButton"));
    pdfButton = new QPushButton(QStringLiteral("Save as P&DF"), this);
    pdfButton->setObjectName(QStringLiteral("pdfButton"));
    for (QPushButton* button : {printButton, previewButton, pdfButton}) {
        button->setAutoDefault(false);
    }
    ConnectPrintoutButtons(this, m_services, printButton, previewButton, pdfButton,
                           [this] { return Sheet(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        new QLabel(QStringLiteral("Double-click a spelling to put it on the main screen."), this));
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(previewButton);
    buttons->addWidget(pdfButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(personLabel);
    layout->addWidget(candidateList, 1);
    layout->addLayout(buttons);

    keys->Install();
    Fill();
}

Printouts::Routine NameCorrectionWindow::Sheet() const {
    const LetterheadSource& letterhead = m_services.stores.Get().letterhead();
    return [person = m_person, &letterhead](PrintDevice& device) {
        PrintNameCorrection(person.nameOk, person.dateOfBirth, person.birthNumber,
                            SuggestNames(person.nameOk, person.birthNumber, kDefaultCandidateLimit),
                            letterhead.Read(), device);
    };
}

void NameCorrectionWindow::Fill() {
    const Language language = m_person.language;
    const NameReading given = ReadName(m_person.nameOk);
    if (!m_person.accepted || !given.accepted || m_person.birthNumber < 1) {
        personLabel->setText(QStringLiteral(
            "Check a name and a date of birth on the main screen first: the spellings are "
            "worked out for them."));
        return;
    }
    const Verdict verdict = Relationship(m_person.birthNumber, given.nameNumber);
    personLabel->setText(
        QStringLiteral("%1, born %2 (Birth No. %3): total %4, Name No. %5 - %6%7")
            .arg(Shown(m_person.nameOk, Language::English),
                 QString::fromStdString(FormatDate(m_person.dateOfBirth)))
            .arg(m_person.birthNumber)
            .arg(given.total)
            .arg(given.nameNumber)
            .arg(Shown(ShortVerdictWord(verdict, Language::English), Language::English),
                 given.bad ? QStringLiteral(", a bad number") : QString()));

    const char* file =
        language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto content = m_services.data.ReadFile(file);
    const QFont textFont = TextFont(language, language == Language::English ? 11 : 13);
    for (const NameCandidate& candidate :
         SuggestNames(m_person.nameOk, m_person.birthNumber, kDefaultCandidateLimit)) {
        auto* item = new QTreeWidgetItem(candidateList);
        item->setText(kSpelling, Shown(candidate.name, Language::English));
        item->setData(kSpelling, Qt::UserRole, QString::fromStdString(candidate.name));
        item->setText(kChanges, QString::number(candidate.changes));
        item->setText(kTotal, QString::number(candidate.total));
        item->setText(kLucky, QString::number(candidate.nameNumber));
        item->setText(kVerdict, Shown(ShortVerdictWord(candidate.verdict, language), language));
        item->setFont(kVerdict, textFont);
        if (content) {
            const NameReading reading = ReadName(candidate.name);
            const auto lines = CharacteristicsLines(*content, {reading.lkyTag, reading.bnoTag});
            if (!lines.empty()) {
                item->setText(kCharacteristic, Shown(lines.front(), language));
                item->setFont(kCharacteristic, textFont);
            }
        }
    }
    if (candidateList->topLevelItemCount() == 0) {
        personLabel->setText(
            personLabel->text() +
            QStringLiteral("\nNo spelling within a few small changes corrects this name."));
    }
}

void NameCorrectionWindow::ChooseItem(QTreeWidgetItem* item) {
    if (item && m_choose) {
        m_choose(item->data(kSpelling, Qt::UserRole).toString(),
                 QString::fromStdString(FormatDate(m_person.dateOfBirth)));
    }
}

} // namespace ori9

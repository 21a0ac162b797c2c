/*
 * Screens a typed list of numbers against a date of birth and shows the results in a ranked,
 * colour-coded table that can be printed, previewed or saved as PDF. Screen reads the date and the
 * list, hands them to ScreenNumbers, and on success stores the results in m_screened together with
 * the language and date text of that run. ShowRanked fills the table and the summary from
 * m_screened. The print buttons use ReadyToPrint as a guard, then build a routine from the stored
 * results with ListRoutine.
 */
#include "tools/ui/number_screening_window.h"

#include "core/date.h"
#include "core/io_error.h"
#include "core/message_texts.h"
#include "tools/printed_tools.h"
#include "ui/button_row.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/printout_file_name.h"
#include "ui/widget_factory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace ori9 {

namespace {

// Each rank gets its own background tint: rank 0 green, rank 1 pale yellow, rank 2 pink. Every
// other rank, including 3 and 4, which the summary counts separately, shares the same grey.
QColor RankColour(const ScreenedNumber& number) {
    switch (ScreeningRank(number)) {
    case 0:
        return {166, 226, 166};
    case 1:
        return {246, 236, 182};
    case 2:
        return {240, 168, 168};
    default:
        return {225, 225, 225};
    }
}

// The screened numbers, a row each.
QTableWidget* MakeResultTable(QWidget* parent) {
    // Starts with no rows. ShowRanked sets the row count to match each new screening.
    auto* table = new QTableWidget(0, 5, parent);
    table->setHorizontalHeaderLabels({"Line", "Number", "Total", "Reduced", "Verdict"});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

} // namespace

// BuildControls must run before the birth date text is set, because it is what creates
// m_birthDate.
NumberScreeningWindow::NumberScreeningWindow(Services services, LanguageSource language,
                                             const QString& birthDateText,
                                             const LetterheadSource& letterhead, QWidget* parent)
    : QDialog(parent), m_services(services), m_languageSource(std::move(language)),
      m_letterhead(letterhead) {
    BuildControls();
    m_birthDate->setText(birthDateText);
}

void NumberScreeningWindow::BuildControls() {
    setObjectName(QStringLiteral("numberScreeningWindow"));
    setWindowTitle(QStringLiteral("Number Screening"));
    resize(720, 560); // within the 800 x 600 screen, frame and all

    titleLabel = new QLabel(QStringLiteral("NUMBER SCREENING"), this);
    titleLabel->setFont(CaptionFont(16, true));
    titleLabel->setAlignment(Qt::AlignCenter);

    m_birthDate = new QLineEdit(this);
    m_birthDate->setFont(CaptionFont(10));
    m_birthDate->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    m_birthDate->setMaxLength(10);
    QLabel* birthLabel =
        CaptionLabel(QStringLiteral("Client's Date of &Birth"), 10, m_birthDate, this);

    numbersEdit = new QPlainTextEdit(this);
    numbersEdit->setFont(CaptionFont(11));
    numbersEdit->setTabChangesFocus(true);
    QLabel* listLabel = CaptionLabel(QStringLiteral("&Numbers, one a line"), 10, numbersEdit, this);

    screenButton = CaptionButton(Latin("&Screen"), "screenButton", this);
    printButton = CaptionButton(Latin("&Print"), "printButton", this);
    previewButton = CaptionButton(Latin("Print Pre&view"), "previewButton", this);
    pdfButton = CaptionButton(Latin("Save as PD&F"), "pdfButton", this);
    mainMenuButton = CaptionButton(Latin("&Main Menu"), "mainMenuButton", this);

    resultTable = MakeResultTable(this);
    summaryLabel = new QLabel(this);
    summaryLabel->setFont(CaptionFont(9));

    // These names override whatever the widgets had. The buttons get theirs through CaptionButton
    // instead.
    const std::pair<QObject*, const char*> named[] = {
        {titleLabel, "titleLabel"},   {m_birthDate, "Text1"},         {numbersEdit, "numbersEdit"},
        {resultTable, "resultTable"}, {summaryLabel, "summaryLabel"},
    };
    for (const auto& [object, name] : named) {
        object->setObjectName(QString::fromLatin1(name));
    }

    auto* birth = new QHBoxLayout;
    birth->addWidget(birthLabel);
    birth->addWidget(m_birthDate);
    birth->addStretch();

    auto* lists = new QGridLayout;
    lists->addWidget(listLabel, 0, 0);
    lists->addWidget(numbersEdit, 1, 0);
    lists->addWidget(screenButton, 2, 0);
    // The result table spans all three rows of the second column, beside the label, the editor and
    // the Screen button. It gets twice the stretch of the input column.
    lists->addWidget(resultTable, 0, 1, 3, 1);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(1, 2);

    auto* page = new QVBoxLayout(this);
    page->addWidget(titleLabel);
    page->addLayout(birth);
    page->addLayout(lists, 1);
    page->addWidget(summaryLabel);
    page->addLayout(ButtonRow({printButton, previewButton, pdfButton}, mainMenuButton));

    ConnectControls();
}

void NumberScreeningWindow::ConnectControls() {
    connect(screenButton, &QPushButton::clicked, this, &NumberScreeningWindow::Screen);
    // Print and preview do nothing until a screening has succeeded. ReadyToPrint shows the reason
    // instead.
    connect(printButton, &QPushButton::clicked, this, [this] {
        if (ReadyToPrint()) {
            m_services.printouts.Print(this, ListRoutine(),
                                       PrintoutFileName({}, QStringLiteral("Number screening")));
        }
    });
    connect(previewButton, &QPushButton::clicked, this, [this] {
        if (ReadyToPrint()) {
            m_services.printouts.Preview(this, ListRoutine());
        }
    });
    connect(pdfButton, &QPushButton::clicked, this, [this] {
        if (!ReadyToPrint()) {
            return;
        }
        try {
            // ExportPdf may throw IoError. Its text is shown to the operator, and the window stays
            // open.
            m_services.printouts.ExportPdf(
                this, ListRoutine(), PrintoutFileName({}, QStringLiteral("Number screening")));
        } catch (const IoError& error) {
            m_services.messages.Inform(QString::fromStdString(error.what()));
        }
    });
    connect(mainMenuButton, &QPushButton::clicked, this, &QDialog::close);
    // Ctrl+M goes back to the main screen (Esc too, as in every dialog).
    auto* keys = new ControlKeys(this);
    // Clicking the button keeps Ctrl+M on the same close path as the mouse.
    keys->Add(Qt::Key_M, [this] { mainMenuButton->click(); });
    keys->Install();
}

void NumberScreeningWindow::Screen() {
    // The language is read again on every screening, so verdict words follow the main screen's
    // current choice. With no source set, English is used.
    m_language = m_languageSource ? m_languageSource() : Language::English;
    // The trimmed text is written back, so the field shows exactly what was parsed.
    m_birthDate->setText(m_birthDate->text().trimmed());
    const std::optional<Date> birth = ReadDate(TypedBytes(m_birthDate->text()));
    if (!birth) {
        m_services.messages.Inform(Latin(messages::kProperBirthDate));
        m_birthDate->setFocus();
        return;
    }
    std::vector<ScreenedNumber> screened =
        ScreenNumbers(TypedBytes(numbersEdit->toPlainText()), BirthNumber(birth->day));
    // Earlier results in m_screened and the table are replaced only when this screening produces
    // something. A bad date or an empty list leaves them as they were.
    if (screened.empty()) {
        m_services.messages.Inform(Latin(messages::kTypeNumber));
        numbersEdit->setFocus();
        return;
    }
    m_screened = std::move(screened);
    m_birthText = FormatDate(*birth);
    ShowRanked();
}

void NumberScreeningWindow::ShowRanked() {
    // Rows are resized to the new result count, and every cell is rebuilt below. No row from an
    // earlier, longer list survives.
    resultTable->setRowCount(static_cast<int>(m_screened.size()));
    // Indexed by ScreeningRank, in the summary's order: favourable, neutral, un-favourable,
    // without verdict, bad. For example, ranks 0, 0 and 2 give "2 favourable, 0 neutral, 1
    // un-favourable, 0 without verdict, 0 bad".
    int counts[5] = {};
    for (int row = 0; row < resultTable->rowCount(); ++row) {
        const ScreenedNumber& number = m_screened[static_cast<std::size_t>(row)];
        ++counts[ScreeningRank(number)];
        QStringList cells{QString::number(number.line), Shown(number.number, Language::English)};
        // A line that failed to parse has no total or reduced value. Its Verdict column shows why
        // the line was bad.
        if (number.invalidAt) {
            cells << QString() << QString() << Shown(BadLineText(number), Language::English);
        } else {
            cells << QString::number(number.total) << QString::number(number.reduced)
                  << (number.verdict ? Shown(DayClassWord(*number.verdict, m_language), m_language)
                                     : QStringLiteral("no verdict for a total of 0"));
        }
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The foreground is forced to black so the text stays readable on the rank tint,
            // whatever the palette.
            item->setBackground(RankColour(number));
            item->setForeground(QColor(Qt::black));
            // Only real verdict words take the language's text font: size 10 for English, 12
            // otherwise. The fallback texts keep the table font.
            if (column == 4 && number.verdict) {
                item->setFont(TextFont(m_language, m_language == Language::English ? 10 : 12));
            }
            resultTable->setItem(row, column, item);
        }
    }
    summaryLabel->setText(
        QStringLiteral("%1 favourable, %2 neutral, %3 un-favourable, %4 without verdict, %5 bad")
            .arg(counts[0])
            .arg(counts[1])
            .arg(counts[2])
            .arg(counts[3])
            .arg(counts[4]));
}

bool NumberScreeningWindow::ReadyToPrint() {
    if (m_screened.empty()) {
        m_services.messages.Inform(Latin(messages::kTypeNumber));
        numbersEdit->setFocus();
        return false;
    }
    return true;
}

Printouts::Routine NumberScreeningWindow::ListRoutine() const {
    // The results, language and date are copied into the routine, so a later screening cannot
    // change a print already started. The letterhead source is held by reference and read only
    // when the routine runs, so it must still exist then.
    return [numbers = m_screened, language = m_language, person = PersonBlockTexts{"", m_birthText},
            &letterhead = m_letterhead](PrintDevice& device) {
        PrintScreenedNumbers(numbers, language, letterhead.Read(), person, device);
    };
}

} // namespace ori9

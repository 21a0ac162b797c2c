/*
 * Builds a dialog that shows the date of birth with its birth and destiny numbers, a
 * three-by-three grid of count cells laid out by kLoShuSquare, summary lines for missing and
 * repeated numbers and complete planes, and a list of readings. ShowGrid recomputes everything
 * from the stored date and the checkbox state; it runs once at the end of construction and again
 * on every toggle. The print, preview and PDF buttons each ask SheetRoutine for a fresh routine at
 * click time, so a printout follows the grid as shown at that moment. The readings table is loaded
 * once, and its first problem is reported after the window is filled.
 */
#include "numbers/ui/lo_shu_window.h"

#include "core/destiny_number.h"
#include "reports/printed_numbers.h"
#include "texts/hindi_name.h"
#include "ui/fonts.h"
#include "ui/printout_file_name.h"
#include "ui/widget_factory.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ori9 {

namespace {

// The window's words in both languages: English first, Hindi second.
struct Words {
    const char* english;
    const char* hindi;
};
constexpr Words kTitle{"Lo Shu Grid", "लो शू ग्रिड"};
constexpr Words kWithBoth{"Add the birth number (driver) and the destiny number (conductor)",
                          "मूलांक (ड्राइवर) और भाग्यांक (कंडक्टर) भी जोड़ें"};
constexpr Words kMissing{"Missing numbers: ", "अनुपस्थित अंक: "};
constexpr Words kRepeated{"Repeated numbers: ", "दोहराए गए अंक: "};
constexpr Words kPlanes{"Complete planes: ", "पूरी पंक्तियाँ: "};
constexpr Words kNone{"none", "कोई नहीं"};
constexpr Words kNumbers{"Date of birth %1 - birth number %2, destiny number %3",
                         "जन्म तिथि %1 - मूलांक %2, भाग्यांक %3"};
constexpr Words kClose{"&Close", "&Close"};

// Any language other than English gets the Hindi bytes; both are decoded as UTF-8 so the
// Devanagari text survives.
QString Say(const Words& words, Language language) {
    return QString::fromUtf8(language == Language::English ? words.english : words.hindi);
}

// Joins the numbers with ", ", so {3, 6} gives "3, 6"; an empty vector gives the word for "none"
// in the window's language instead of an empty string.
QString NumberList(const std::vector<int>& numbers, Language language) {
    QStringList shown;
    for (const int number : numbers) {
        shown << QString::number(number);
    }
    return shown.isEmpty() ? Say(kNone, language) : shown.join(QStringLiteral(", "));
}

} // namespace

LoShuWindow::LoShuWindow(Services services, const CurrentPerson& person, LetterTable table,
                         const LetterheadSource& letterhead, QWidget* parent)
    : QDialog(parent), m_services(services), m_person(person), m_birth(person.dateOfBirth),
      m_language(person.language), m_table(table), m_letterhead(letterhead),
      m_readings(LoadNumberReadings(services.data)) {
    // These local aliases read members that the initialiser list has already set, because m_birth
    // and m_language are initialised before the body runs.
    const Date& birth = m_birth;
    const Language language = m_language;
    setObjectName(QStringLiteral("loShuWindow"));
    setWindowTitle(Say(kTitle, language));
    // Hindi text is set one point larger than English: 12 points against 11.
    const QFont text = TextFont(language, language == Language::English ? 11 : 12);

    // The placeholders are filled in order: %1 with the formatted date, %2 with the birth number
    // taken from the day alone, %3 with the destiny number of the whole date. This label is set
    // once and ShowGrid does not change it.
    auto* numbers = new QLabel(Say(kNumbers, language)
                                   .arg(QString::fromStdString(FormatDate(birth)))
                                   .arg(BirthNumber(birth.day))
                                   .arg(DestinyNumberOf(birth).number),
                               this);
    numbers->setObjectName(QStringLiteral("numbersLabel"));
    numbers->setFont(text);

    // The square, drawn as nine framed cells: the number in its place, and beneath it the
    // count as that many repetitions of the number ("1 1"), or a dash when it is missing.
    auto* square = new QGridLayout;
    square->setSpacing(0);
    // Each cell is stored in m_cells under the number it shows rather than its row and column, so
    // ShowGrid can reach a cell by number. ShowGrid reads slots 1 to 9, so the square must place
    // each of those numbers.
    for (std::size_t row = 0; row < kLoShuSquare.size(); ++row) {
        for (std::size_t column = 0; column < kLoShuSquare[row].size(); ++column) {
            const int number = kLoShuSquare[row][column];
            auto* cell = new QLabel(this);
            cell->setObjectName(QStringLiteral("cell%1").arg(number));
            cell->setFrameStyle(QFrame::Box | QFrame::Plain);
            cell->setLineWidth(2);
            cell->setAlignment(Qt::AlignCenter);
            cell->setMinimumSize(110, 70);
            // Cells always use the English font at 16 points bold, whatever the window's language,
            // because they only show digits.
            cell->setFont(TextFont(Language::English, 16, true));
            square->addWidget(cell, static_cast<int>(row), static_cast<int>(column));
            m_cells[static_cast<std::size_t>(number)] = cell;
        }
    }

    m_withBoth = new QCheckBox(Say(kWithBoth, language), this);
    m_withBoth->setObjectName(QStringLiteral("withDriverConductor"));
    m_withBoth->setFont(text);
    m_missing = new QLabel(this);
    m_missing->setObjectName(QStringLiteral("missingLabel"));
    m_repeated = new QLabel(this);
    m_repeated->setObjectName(QStringLiteral("repeatedLabel"));
    m_planes = new QLabel(this);
    m_planes->setObjectName(QStringLiteral("planesLabel"));
    // These labels stay empty until ShowGrid writes them.
    for (QLabel* label : {m_missing, m_repeated, m_planes}) {
        label->setFont(text);
    }
    m_readingList = new QListWidget(this);
    m_readingList->setObjectName(QStringLiteral("readingList"));
    m_readingList->setFont(text);
    // Long readings wrap inside the list instead of scrolling sideways or being cut off with an
    // ellipsis.
    m_readingList->setWordWrap(true);
    m_readingList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_readingList->setTextElideMode(Qt::ElideNone);
    m_print = CaptionButton(QStringLiteral("&Print"), "printButton", this);
    m_preview = CaptionButton(QStringLiteral("Pre&view"), "previewButton", this);
    m_pdf = CaptionButton(QStringLiteral("P&DF"), "pdfButton", this);
    m_close = CaptionButton(Say(kClose, language), "closeButton", this);

    auto* summary = new QVBoxLayout;
    summary->addWidget(m_missing);
    summary->addWidget(m_repeated);
    summary->addWidget(m_planes);
    summary->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(square);
    top->addSpacing(16);
    top->addLayout(summary, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(numbers);
    page->addLayout(top);
    page->addWidget(m_withBoth);
    page->addWidget(m_readingList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addWidget(m_preview);
    buttons->addWidget(m_pdf);
    buttons->addStretch();
    buttons->addWidget(m_close);
    page->addLayout(buttons);
    resize(760, 560); // within the 800 x 600 screen of the program

    // toggled carries a bool that ShowGrid does not take; Qt drops the extra argument, and
    // ShowGrid reads the checkbox itself.
    connect(m_withBoth, &QCheckBox::toggled, this, &LoShuWindow::ShowGrid);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // The file name is built once from nameOk. Print and PDF both use it; Preview needs none.
    const QString fileName =
        PrintoutFileName(QString::fromLatin1(person.nameOk.c_str()), QStringLiteral("Lo Shu grid"));
    // SheetRoutine is called inside the click handler, so the sheet takes the checkbox state at
    // the moment of the click.
    connect(m_print, &QPushButton::clicked, this,
            [this, fileName] { m_services.printouts.Print(this, SheetRoutine(), fileName); });
    connect(m_preview, &QPushButton::clicked, this,
            [this] { m_services.printouts.Preview(this, SheetRoutine()); });
    connect(m_pdf, &QPushButton::clicked, this,
            [this, fileName] { m_services.printouts.ExportPdf(this, SheetRoutine(), fileName); });
    // A new QCheckBox starts unchecked, so the first grid counts only the digits of the date.
    ShowGrid();
    // Only the first loading problem is shown, after the window has been built.
    if (!m_readings.problems.empty()) {
        m_services.messages.Inform(QString::fromStdString(m_readings.problems.front()));
    }
}

void LoShuWindow::ShowGrid() {
    const LoShuGrid grid = LoShuGridOf(m_birth, m_withBoth->isChecked());
    for (int number = 1; number <= 9; ++number) {
        // counts is indexed by the number itself. A count of 2 for number 1 gives the cell "1 1"
        // and the tooltip "1: 2"; a count of 0 gives "-".
        const int count = grid.counts[static_cast<std::size_t>(number)];
        QStringList marks;
        for (int i = 0; i < count; ++i) {
            marks << QString::number(number);
        }
        m_cells[static_cast<std::size_t>(number)]->setText(
            count == 0 ? QStringLiteral("-") : marks.join(QLatin1Char(' ')));
        m_cells[static_cast<std::size_t>(number)]->setToolTip(
            QStringLiteral("%1: %2").arg(number).arg(count));
    }
    m_missing->setText(Say(kMissing, m_language) + NumberList(grid.missing, m_language));
    m_repeated->setText(Say(kRepeated, m_language) + NumberList(grid.repeated, m_language));
    QStringList planes;
    // completePlanes runs parallel to kLoShuPlanes by index, so plane names are listed in
    // kLoShuPlanes order.
    for (std::size_t i = 0; i < kLoShuPlanes.size(); ++i) {
        if (grid.completePlanes[i]) {
            planes << QString::fromStdString(LoShuPlaneName(kLoShuPlanes[i]));
        }
    }
    m_planes->setText(Say(kPlanes, m_language) + (planes.isEmpty()
                                                      ? Say(kNone, m_language)
                                                      : planes.join(QStringLiteral(", "))));
    // The list is cleared first so that toggling replaces the readings instead of appending to
    // them.
    m_readingList->clear();
    // Each key from LoShuReadingKeys becomes one item, with its text looked up in the loaded
    // readings in the window's language.
    for (const std::string& key : LoShuReadingKeys(grid)) {
        m_readingList->addItem(
            QString::fromStdString(NumberReadingText(m_readings, key, m_language)));
    }
}

// The page of the destiny number, the grid as it is shown (with or without driver and
// conductor) and its readings.
Printouts::Routine LoShuWindow::SheetRoutine() const {
    // The sheet settings are snapshotted when the routine is built, so a later toggle does not
    // change a routine that has already been handed out.
    const NumbersSheet sheet{m_birth, m_withBoth->isChecked(), m_table, m_person.luckyNumber,
                             m_language};
    const PersonBlockTexts person{m_person.nameOk, FormatDate(m_birth),
                                  HindiNameBytes(m_person.nameDevanagari)};
    // sheet, person and readings are captured by value, but the letterhead is captured by
    // reference and read only when the routine runs, so the letterhead source must outlive any
    // printing that uses the routine.
    return [sheet, person, readings = m_readings, &letterhead = m_letterhead](PrintDevice& device) {
        PrintNumbersSheet(sheet, readings, letterhead.Read(), person, device);
    };
}

} // namespace ori9

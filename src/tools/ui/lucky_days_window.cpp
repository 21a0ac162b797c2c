/*
 * Shows the lucky-day calendar as a Qt window. It holds a six-week grid of one month coloured by
 * each day's class, the chosen day's general daily reading beside a search for the next favourable
 * days, and buttons that print the month shown. ShowMonth rebuilds the grid from MonthCalendar and
 * then calls Select, which frames one cell and fills the day label and the reading list. The month
 * buttons, grid clicks and found-list clicks all come back to these two methods. m_month and
 * m_days always describe the same month. The language is read afresh each time text is built.
 */
#include "tools/ui/lucky_days_window.h"

#include "core/hindi_text.h"
#include "core/message_texts.h"
#include "daily/daily_list.h"
#include "tools/printed_tools.h"
#include "ui/button_row.h"
#include "ui/control_keys.h"
#include "ui/fonts.h"
#include "ui/printout_buttons.h"
#include "ui/printout_file_name.h"
#include "ui/widget_factory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace ori9 {

namespace {

// Rich text of a word of the program: a Hindi word (font bytes) in the Hindi face.
QString InLanguageFace(const std::string& bytes, Language language) {
    // English text is only escaped. Hindi font bytes are wrapped in a span of the 13-point Hindi
    // font's family, so rich-text labels draw them in their own face.
    const QString shown = Shown(bytes, language).toHtmlEscaped();
    if (language == Language::English) {
        return shown;
    }
    return QStringLiteral("<span style=\"font-family:'%1'; font-size:13pt\">%2</span>")
        .arg(TextFont(language, 13).family(), shown);
}

// Six rows cover any month. A 31-day month whose 1st is a Saturday fills cells 6 to 36, and cell
// 36 lies in the sixth row.
constexpr int kWeeks = 6;
// Each filled cell holds its day of the month under this role. Empty cells have no item, so a
// click on one is ignored.
constexpr int kDateRole = Qt::UserRole;

// Cell backgrounds of the classes. ShowLegend writes the same three colours in hex, so the legend
// matches the grid, and neutral is also the fallback for any other value.
QColor ClassColour(Verdict verdict) {
    switch (verdict) {
    case Verdict::Favourable:
        return {166, 226, 166};
    case Verdict::Unfavourable:
        return {240, 168, 168};
    case Verdict::Neutral:
        break;
    }
    return {246, 236, 182};
}

QString DateText(const Date& date) {
    return QString::fromStdString(FormatDate(date));
}

} // namespace

LuckyDaysWindow::LuckyDaysWindow(Services services, const CurrentPerson& person,
                                 LanguageSource language, const LetterheadSource& letterhead,
                                 QWidget* parent)
    : QWidget(parent), m_services(services), m_person(person),
      m_languageSource(std::move(language)), m_letterhead(letterhead) {
    BuildControls();
    // Today fills the search's starting date and picks the month first shown, with today framed.
    const Date today = m_services.clock.Today();
    fromDate->setText(DateText(today));
    ShowMonth({today.month, today.year}, today);
}

Language LuckyDaysWindow::CurrentLanguage() const {
    // With no language source set, the window shows English.
    return m_languageSource ? m_languageSource() : Language::English;
}

void LuckyDaysWindow::BuildControls() {
    setObjectName(QStringLiteral("luckyDaysWindow"));
    setWindowTitle(QStringLiteral("Lucky Days"));
    // Fits the child-window area of the 800 x 600 main window, frame and all.
    resize(780, 500);

    // The calendar takes the width; below it the chosen day's reading and the search for
    // favourable days stand side by side, so that everything fits 800 x 600.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);
    BuildCalendar(*page);
    // The day-and-search row gets stretch 2 against the grid's 3 set in BuildCalendar.
    page->addLayout(BuildDayAndSearch(), 2);
    printButton = CaptionButton(Latin("P&rint Month"), "printButton", this);
    previewButton = CaptionButton(Latin("Print Pre&view"), "previewButton", this);
    pdfButton = CaptionButton(Latin("S&ave as PDF"), "pdfButton", this);
    mainMenuButton = CaptionButton(Latin("Main Men&u"), "mainMenuButton", this);
    page->addLayout(ButtonRow({printButton, previewButton, pdfButton}, mainMenuButton));

    // The names are set only after both builders have run, because the widget pointers are null
    // until then. The reading list is named List1.
    const std::pair<QObject*, const char*> named[] = {
        {titleLabel, "titleLabel"},     {personLabel, "personLabel"}, {monthLabel, "monthLabel"},
        {calendarGrid, "calendarGrid"}, {dayLabel, "dayLabel"},       {m_dayReading, "List1"},
        {fromDate, "fromDate"},         {countBox, "countBox"},       {foundList, "foundList"},
    };
    for (const auto& [object, name] : named) {
        object->setObjectName(QString::fromLatin1(name));
    }
    // Connections come last because every lambda uses the widgets built above.
    ConnectControls();
}

// The heading, the month with its two buttons, the grid of days and the classes' legend.
void LuckyDaysWindow::BuildCalendar(QVBoxLayout& page) {
    titleLabel = new QLabel(QStringLiteral("LUCKY DAYS"), this);
    titleLabel->setFont(CaptionFont(16, true));
    titleLabel->setAlignment(Qt::AlignCenter);
    // The person line shows the English form of the name next to the formatted birth date.
    personLabel = new QLabel(QStringLiteral("%1, %2").arg(Shown(m_person.nameOk, Language::English),
                                                          DateText(m_person.dateOfBirth)),
                             this);
    personLabel->setFont(CaptionFont(10, true));
    personLabel->setAlignment(Qt::AlignCenter);

    previousMonthButton = CaptionButton(Latin("Previ&ous Month"), "previousMonthButton", this);
    nextMonthButton = CaptionButton(Latin("&Next Month"), "nextMonthButton", this);
    monthLabel = new QLabel(this);
    monthLabel->setFont(CaptionFont(12, true));
    monthLabel->setAlignment(Qt::AlignCenter);

    // Seven columns, Sunday to Saturday, and kWeeks rows. ShowMonth fills the cells.
    calendarGrid = new QTableWidget(kWeeks, 7, this);
    calendarGrid->verticalHeader()->hide();
    calendarGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    calendarGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    calendarGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The chosen day is framed, not selected: a selection colour would hide its class.
    calendarGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // Six weeks of two-line cells (the day and its class) stay readable at the least.
    calendarGrid->setMinimumHeight(200);
    // Scroll bars are off and the sections stretch, so all six rows and seven columns share the
    // visible area.
    calendarGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    calendarGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each cell already breaks between the day and its class, so no wrapping is added.
    calendarGrid->setWordWrap(false);

    legend = new QLabel(this);
    legend->setObjectName(QStringLiteral("legendLabel"));
    legend->setFont(CaptionFont(9));
    dayLabel = new QLabel(this);
    dayLabel->setFont(CaptionFont(10, true));

    auto* heading = new QHBoxLayout;
    heading->addWidget(titleLabel);
    heading->addWidget(personLabel, 1);
    auto* months = new QHBoxLayout;
    months->addWidget(previousMonthButton);
    months->addWidget(monthLabel, 1);
    months->addWidget(nextMonthButton);
    auto* classes = new QHBoxLayout;
    classes->addWidget(legend);
    classes->addWidget(dayLabel, 1, Qt::AlignRight);

    page.addLayout(heading);
    page.addLayout(months);
    page.addWidget(calendarGrid, 3);
    page.addLayout(classes);
}

// The chosen day's reading beside the search for favourable days.
QLayout* LuckyDaysWindow::BuildDayAndSearch() {
    m_dayReading = new QListWidget(this);
    // The reading is only shown: it takes no focus and no selection.
    m_dayReading->setFocusPolicy(Qt::NoFocus);
    m_dayReading->setSelectionMode(QAbstractItemView::NoSelection);
    // The reading has half the width: its lines wrap rather than run out of sight.
    m_dayReading->setWordWrap(true);
    m_dayReading->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QLabel* fromLabel = new QLabel(QStringLiteral("Find favourable da&ys from"), this);
    fromLabel->setFont(CaptionFont(9, true));
    fromDate = new QLineEdit(this);
    fromDate->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    // Ten characters hold one date in dd/mm/yyyy form.
    fromDate->setMaxLength(10);
    fromLabel->setBuddy(fromDate);
    QLabel* countLabel = new QLabel(QStringLiteral("Ho&w many"), this);
    countLabel->setFont(CaptionFont(9, true));
    countBox = new QSpinBox(this);
    // The range is the one NextFavourableDays accepts, so the count typed is never refused for its
    // size.
    countBox->setRange(1, kMostLuckyDays);
    countBox->setValue(5);
    countLabel->setBuddy(countBox);
    findButton = CaptionButton(Latin("F&ind"), "findButton", this);
    foundList = new QListWidget(this);

    auto* searchFields = new QGridLayout;
    searchFields->addWidget(fromLabel, 0, 0);
    searchFields->addWidget(fromDate, 0, 1);
    searchFields->addWidget(countLabel, 1, 0);
    auto* count = new QHBoxLayout;
    count->addWidget(countBox);
    count->addWidget(findButton);
    count->addStretch();
    searchFields->addLayout(count, 1, 1);
    auto* search = new QVBoxLayout;
    search->addLayout(searchFields);
    search->addWidget(foundList, 1);

    auto* below = new QHBoxLayout;
    below->addWidget(m_dayReading, 1);
    below->addLayout(search, 1);
    return below;
}

void LuckyDaysWindow::ConnectControls() {
    connect(previousMonthButton, &QPushButton::clicked, this, [this] {
        // StepMonth carries the year over. The new month opens with its 1st chosen.
        const CalendarMonth month = StepMonth(m_month, -1);
        ShowMonth(month, Date{1, month.month, month.year});
    });
    connect(nextMonthButton, &QPushButton::clicked, this, [this] {
        const CalendarMonth month = StepMonth(m_month, 1);
        ShowMonth(month, Date{1, month.month, month.year});
    });
    // The clicked cell is turned back into a date from its stored day and the month shown.
    connect(calendarGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (const QTableWidgetItem* item = calendarGrid->item(row, column)) {
            const QVariant day = item->data(kDateRole);
            if (day.isValid()) {
                Select(Date{day.toInt(), m_month.month, m_month.year});
            }
        }
    });
    connect(findButton, &QPushButton::clicked, this, &LuckyDaysWindow::FindFavourableDays);
    connect(fromDate, &QLineEdit::returnPressed, this, &LuckyDaysWindow::FindFavourableDays);
    connect(foundList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = foundList->row(item);
        // m_found holds the same days in the same order as the list rows, so the row number
        // indexes it.
        if (row >= 0 && row < static_cast<int>(m_found.size())) {
            const Date day = m_found[static_cast<std::size_t>(row)].date;
            // The found day's month, possibly years ahead, is shown with that day framed.
            ShowMonth({day.month, day.year}, day);
        }
    });
    ConnectPrintoutButtons(
        this, m_services, printButton, previewButton, pdfButton, [this] { return MonthRoutine(); },
        [this] {
            // The printout file is named from the English form of the person's name.
            return PrintoutFileName(Shown(m_person.nameOk, Language::English),
                                    QStringLiteral("Lucky days"));
        });
    connect(mainMenuButton, &QPushButton::clicked, this, &LuckyDaysWindow::CloseScreen);

    // Ctrl+M and Esc go back to the main screen, as from every other screen.
    auto* keys = new ControlKeys(this);
    keys->Add(Qt::Key_M, [this] { mainMenuButton->click(); });
    keys->Install();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &LuckyDaysWindow::CloseScreen);
}

void LuckyDaysWindow::ShowMonth(CalendarMonth month, const Date& selected) {
    m_month = month;
    m_days = MonthCalendar(m_person.dateOfBirth, month.month, month.year);
    const Language language = CurrentLanguage();
    monthLabel->setText(QString::fromStdString(MonthHeading(month.month, month.year)));
    ShowLegend(language);
    ShowWeekdayHeads(language);
    // The buttons go dark at January of the first calendar year and December of the last, so
    // StepMonth never leaves the calendar years.
    previousMonthButton->setEnabled(month.year > kFirstCalendarYear || month.month > 1);
    nextMonthButton->setEnabled(month.year < kLastCalendarYear || month.month < 12);
    // clearContents removes the previous month's items, so cells this month does not reach stay
    // empty.
    calendarGrid->clearContents();
    calendarGrid->clearSelection();
    for (const CalendarDay& day : m_days) {
        // Weeks run Sunday to Saturday; the 1st stands under its own weekday.
        const int cell = (m_days.front().reading.weekday - 1) + day.date.day - 1;
        auto* item = new QTableWidgetItem(
            QStringLiteral("%1\n%2")
                .arg(day.date.day)
                .arg(Shown(DayClassWord(day.reading.verdict, language), language)));
        item->setData(kDateRole, day.date.day);
        item->setBackground(ClassColour(day.reading.verdict));
        item->setForeground(QColor(Qt::black));
        // Hindi cells use 11 points against 9 for English.
        item->setFont(TextFont(language, language == Language::English ? 9 : 11));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(QStringLiteral("Daily number %1").arg(day.reading.dailyNumber));
        // The flat cell index splits into row and column: cell 36 is row 5, column 1.
        calendarGrid->setItem(cell / 7, cell % 7, item);
    }
    // Select must run after the grid is filled, because it changes the fonts of the items already
    // placed.
    Select(selected);
}

void LuckyDaysWindow::Select(const Date& day) {
    // A day outside the shown month, or a month with no days, leaves the earlier choice and
    // reading as they were.
    if (day.month != m_month.month || day.year != m_month.year || m_days.empty()) {
        return;
    }
    m_selected = day;
    // m_days starts at the 1st, so day d is at index d-1.
    const CalendarDay& shown = m_days[static_cast<std::size_t>(day.day - 1)];
    const int cell = (m_days.front().reading.weekday - 1) + day.day - 1;
    for (int row = 0; row < calendarGrid->rowCount(); ++row) {
        for (int column = 0; column < calendarGrid->columnCount(); ++column) {
            if (QTableWidgetItem* item = calendarGrid->item(row, column)) {
                QFont font = item->font();
                // Every cell is visited, so the frame of an earlier choice is cleared and only the
                // chosen cell is bold and underlined.
                font.setBold(row * 7 + column == cell);
                font.setUnderline(row * 7 + column == cell);
                item->setFont(font);
            }
        }
    }
    // The current cell follows the chosen day even though no selection colour is drawn.
    calendarGrid->setCurrentCell(cell / 7, cell % 7);
    const Language language = CurrentLanguage();
    // Hindi words in the Hindi face, the date and the number in the caption face.
    dayLabel->setText(
        QStringLiteral("%1 %2 - %3 %4 - %5")
            .arg(InLanguageFace(WeekdayWord(shown.reading.weekday, language), language),
                 DateText(day),
                 language == Language::English ? QStringLiteral("daily number")
                                               : InLanguageFace(HindiText("दैनिक अंक"), language),
                 QString::number(shown.reading.dailyNumber),
                 InLanguageFace(DayClassWord(shown.reading.verdict, language), language)));
    // The general daily reading for the day's reading comes from the program data, and its bold
    // flag sets the list's font weight.
    const DailyList list = GeneralDailyList(shown.reading, language, m_services.data);
    m_dayReading->setFont(TextFont(language, language == Language::English ? 11 : 13, list.bold));
    m_dayReading->clear();
    for (const std::string& item : list.items) {
        m_dayReading->addItem(Shown(item, language));
    }
}

void LuckyDaysWindow::ShowLegend(Language language) {
    // Colours in the same order and shades as ClassColour, each paired with its class word.
    const std::pair<const char*, Verdict> classes[] = {{"#a6e2a6", Verdict::Favourable},
                                                       {"#f6ecb6", Verdict::Neutral},
                                                       {"#f0a8a8", Verdict::Unfavourable}};
    QString text;
    for (const auto& [colour, verdict] : classes) {
        text += QStringLiteral("<span style='background:%1'>&nbsp;%2&nbsp;</span> ")
                    .arg(Latin(colour), InLanguageFace(DayClassWord(verdict, language), language));
    }
    // trimmed drops the blank after the last entry.
    legend->setText(text.trimmed());
}

void LuckyDaysWindow::ShowWeekdayHeads(Language language) {
    QStringList heads;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        heads << Shown(ShortWeekdayWord(weekday, language), language);
    }
    calendarGrid->setHorizontalHeaderLabels(heads);
    // The heads use the caption font in English and the 11-point language font in Hindi, like the
    // cells below them.
    calendarGrid->horizontalHeader()->setFont(
        language == Language::English ? CaptionFont(9) : TextFont(language, 11));
}

void LuckyDaysWindow::FindFavourableDays() {
    // The typed text is trimmed and turned into bytes before ReadDate parses it.
    const std::optional<Date> from = ReadDate(TypedBytes(fromDate->text().trimmed()));
    foundList->clear();
    m_found.clear();
    // An unreadable date or a year before the first calendar year is reported and focus returns to
    // the field. The list was already cleared, so a failed search leaves it empty.
    if (!from || from->year < kFirstCalendarYear) {
        m_services.messages.Inform(Latin(messages::kLuckyDaysFrom));
        fromDate->setFocus();
        return;
    }
    // The result may be shorter than asked, because the search stops after kLuckySearchDays days
    // or at the last calendar year.
    m_found = NextFavourableDays(m_person.dateOfBirth, *from, countBox->value());
    if (m_found.empty()) {
        m_services.messages.Inform(Latin(messages::kNoFavourableDays));
        return;
    }
    const Language language = CurrentLanguage();
    const bool english = language == Language::English;
    // English uses the default font, and Hindi uses the 11-point language font so the font bytes
    // display.
    foundList->setFont(english ? QFont() : TextFont(language, 11));
    const QString dailyNumber =
        english ? QStringLiteral("daily number") : Shown(HindiText("दैनिक अंक"), language);
    for (const CalendarDay& day : m_found) {
        // Every found day is favourable: its class word says so in the language.
        foundList->addItem(QStringLiteral("%1  %2  %3  (%4 %5)")
                               .arg(DateText(day.date),
                                    Shown(WeekdayWord(day.reading.weekday, language), language),
                                    Shown(DayClassWord(day.reading.verdict, language), language),
                                    dailyNumber, QString::number(day.reading.dailyNumber)));
    }
}

Printouts::Routine LuckyDaysWindow::MonthRoutine() const {
    // The days, month, language and person texts are copied, so the printout shows the month that
    // was on screen when the routine was made. The letterhead source is held by reference and read
    // when the routine runs, so it must still exist then.
    return [days = m_days, month = m_month, language = CurrentLanguage(),
            person = PersonBlockTexts{m_person.nameOk, FormatDate(m_person.dateOfBirth)},
            &letterhead = m_letterhead](PrintDevice& device) {
        PrintLuckyMonth(days, month.month, month.year, language, letterhead.Read(), person, device);
    };
}

void LuckyDaysWindow::CloseScreen() {
    // Inside the main window the screen is a child window: its frame closes with it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();
        return;
    }
    close();
}

} // namespace ori9

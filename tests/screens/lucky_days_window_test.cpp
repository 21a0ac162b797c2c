/*
 * Tests the lucky days window and the main window's Tools menu for a fixed birth date.
 * Expectations come from the same calendar and daily-reading functions the screen shows. They are
 * computed here for the chosen month or day and compared with the grid, the labels, the found-days
 * list and the recorded printouts. The window reads the language through a callback, so a test can
 * change m_language after Open and see it take effect at the next month change or day click. The
 * first test expects the window to open on December 2026 with the 12th chosen, and the fixed dates
 * in the other tests count from that month.
 */
#include "support/accepted_person.h"
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include "core/current_person.h"
#include "core/hindi_text.h"
#include "core/message_texts.h"
#include "daily/daily_list.h"
#include "print/page_writer.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "tools/lucky_calendar.h"
#include "tools/ui/lucky_days_window.h"
#include "ui/fonts.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

// kBirth feeds both the window's person and each expected value here, so changing it moves all
// expectations together.
const Date kBirth{15, 8, 1975};

CurrentPerson Person() {
    return AcceptedPerson("RAM KUMAR", kBirth);
}

class LuckyDaysWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // The lambda captures the fixture and returns m_language when it is called, not the value it
    // had at Open.
    void Open(Language language = Language::English) {
        m_language = language;
        window = std::make_unique<LuckyDaysWindow>(
            fakes.services(), Person(), [this] { return m_language; }, m_letterhead);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QTableWidget* Grid() { return Child<QTableWidget>(*window, "calendarGrid"); }
    QString MonthShown() { return Child<QLabel>(*window, "monthLabel")->text(); }
    QString DayShown() { return Child<QLabel>(*window, "dayLabel")->text(); }
    void Click(const char* button) {
        QPushButton* pressed = Child<QPushButton>(*window, button);
        // Clicking the centre of the button's own rect keeps press and release inside it.
        QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());
    }
    // Cells are found by the day number kept under Qt::UserRole, not by their text. The click goes
    // to the viewport at the cell's visual rect, since item views take mouse input there. A day
    // not in the grid records a failure without stopping the test.
    void ClickDay(int day) {
        for (int row = 0; row < Grid()->rowCount(); ++row) {
            for (int column = 0; column < 7; ++column) {
                QTableWidgetItem* item = Grid()->item(row, column);
                if (item && item->data(Qt::UserRole).toInt() == day) {
                    const QRect cell = Grid()->visualItemRect(item);
                    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
                    return;
                }
            }
        }
        ADD_FAILURE() << "no day " << day << " in the grid";
    }
    // Select-all then Delete empties the field first, so the typed text replaces the old value
    // instead of joining it.
    void Type(QWidget* field, const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    QStringList Items(const char* list) {
        QStringList items;
        auto* widget = Child<QListWidget>(*window, list);
        for (int row = 0; row < widget->count(); ++row) {
            items << widget->item(row)->text();
        }
        return items;
    }
    // The reading the daily general screen shows for a day.
    QStringList ReadingOf(const Date& day, Language language) {
        // The daily general list is computed from kBirth's reading for the day, and each item is
        // converted with Shown for the language.
        QStringList items;
        for (const std::string& item :
             GeneralDailyList(ReadDay(kBirth, day), language, fakes.data).items) {
            items << Shown(item, language);
        }
        return items;
    }
    // Every day of the month in its cell, its class in its colour and word.
    void ExpectGridOf(int month, int year) {
        // Day d reads days[d - 1] and must sit in column weekday - 1, so weekday 1 is the first
        // column. Cells are counted against the month's length, which catches a missing or extra
        // day. Exactly three background colours means the month must hold days of all three
        // classes.
        const std::vector<CalendarDay> days = MonthCalendar(kBirth, month, year);
        int cells = 0;
        QSet<QRgb> colours;
        for (int row = 0; row < Grid()->rowCount(); ++row) {
            for (int column = 0; column < 7; ++column) {
                const QTableWidgetItem* item = Grid()->item(row, column);
                if (!item) {
                    continue;
                }
                const int day = item->data(Qt::UserRole).toInt();
                const CalendarDay& expected = days[static_cast<std::size_t>(day - 1)];
                EXPECT_EQ(column + 1, expected.reading.weekday) << day;
                EXPECT_TRUE(item->text().startsWith(QString::number(day) + "\n"));
                EXPECT_TRUE(item->text().endsWith(
                    Shown(ShortVerdictWord(expected.reading.verdict, m_language), m_language)))
                    << qPrintable(item->text());
                colours.insert(item->background().color().rgb());
                ++cells;
            }
        }
        EXPECT_EQ(cells, static_cast<int>(days.size()));
        EXPECT_EQ(colours.size(), 3); // three classes, three colours
    }

    TestServices fakes;
    EmptyLetterhead m_letterhead;
    Language m_language = Language::English;
    std::unique_ptr<LuckyDaysWindow> window;
};

TEST_F(LuckyDaysWindowTest, OpensOnTodaysMonthWithTodaysReading) {
    Open();
    // December 2026 and 12/12/2026 are the month and day the window opens on under the test
    // services.
    EXPECT_EQ(MonthShown(), "December 2026");
    ExpectGridOf(12, 2026);
    EXPECT_TRUE(DayShown().contains("12/12/2026"));
    EXPECT_EQ(Items("List1"), ReadingOf({12, 12, 2026}, Language::English));
    EXPECT_FALSE(Items("List1").isEmpty());
}

TEST_F(LuckyDaysWindowTest, PreviousAndNextMonthCrossTheYear) {
    Open();
    // Moving to the next month selects its first day.
    Click("nextMonthButton");
    EXPECT_EQ(MonthShown(), "January 2027");
    ExpectGridOf(1, 2027);
    EXPECT_EQ(window->SelectedDay(), (Date{1, 1, 2027}));
    EXPECT_EQ(Items("List1"), ReadingOf({1, 1, 2027}, Language::English));
    // Two steps back from January 2027 cross the year again, into November 2026.
    Click("previousMonthButton");
    Click("previousMonthButton");
    EXPECT_EQ(MonthShown(), "November 2026");
    ExpectGridOf(11, 2026);
}

TEST_F(LuckyDaysWindowTest, ClickingADayShowsItsReadingInTheLanguage) {
    Open(Language::Hindi);
    ClickDay(20);
    EXPECT_EQ(window->SelectedDay(), (Date{20, 12, 2026}));
    for (int row = 0; row < Grid()->rowCount(); ++row) {
        for (int column = 0; column < 7; ++column) {
            if (const QTableWidgetItem* item = Grid()->item(row, column)) {
                // Only the chosen day stands out; every day keeps its class colour.
                EXPECT_EQ(item->font().bold(), item->data(Qt::UserRole).toInt() == 20);
            }
        }
    }
    EXPECT_TRUE(DayShown().contains("20/12/2026"));
    EXPECT_EQ(Items("List1"), ReadingOf({20, 12, 2026}, Language::Hindi));
    // The grid is checked again to show that choosing a day keeps each cell's class colour and
    // word.
    ExpectGridOf(12, 2026);
}

TEST_F(LuckyDaysWindowTest, InHindiTheLegendAndTheChosenDayAreHindi) {
    Open(Language::Hindi);
    ClickDay(20); // Sunday 20/12/2026
    const QString day = DayShown();
    EXPECT_TRUE(day.contains("20/12/2026"));
    for (const char* hindi : {"रविवार", "दैनिक अंक"}) {
        // The day label holds HTML, so each Hindi word is looked for in its HTML-escaped form.
        EXPECT_TRUE(day.contains(Shown(HindiText(hindi), Language::Hindi).toHtmlEscaped()))
            << hindi << " in " << day.toStdString();
    }
    // The fragment avourable matches both Favourable and Unfavourable.
    EXPECT_FALSE(day.contains("Sunday") || day.contains("daily number") ||
                 day.contains("avourable"));
    const QString legend = Child<QLabel>(*window, "legendLabel")->text();
    for (const char* hindi : {"शुभ", "सम", "अशुभ"}) {
        EXPECT_TRUE(legend.contains(Shown(HindiText(hindi), Language::Hindi).toHtmlEscaped()))
            << hindi;
    }
    EXPECT_FALSE(legend.contains("Favourable") || legend.contains("Neutral"));

    // Back in English the same screen speaks English again.
    m_language = Language::English;
    // Clicking the day again redraws the label in the language the callback now returns.
    ClickDay(20);
    EXPECT_TRUE(DayShown().startsWith("Sunday 20/12/2026 - daily number "));
}

TEST_F(LuckyDaysWindowTest, FindsTheNextFavourableDays) {
    Open();
    Type(Child<QLineEdit>(*window, "fromDate"), "01/03/2027");
    Type(Child<QSpinBox>(*window, "countBox"), "4");
    Click("findButton");
    // The same search, run directly, gives the expected four days, and each found item must begin
    // with its date in the shown format.
    const std::vector<CalendarDay> expected = NextFavourableDays(kBirth, {1, 3, 2027}, 4);
    const QStringList found = Items("foundList");
    ASSERT_EQ(found.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(found[i].startsWith(
            QString::fromStdString(FormatDate(expected[static_cast<std::size_t>(i)].date))));
    }
    // A found day opens its month.
    QListWidget* list = Child<QListWidget>(*window, "foundList");
    // Index 3 is the fourth found day, and the window must end up with that date selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(window->SelectedDay(), expected[3].date);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());

    // 31 February is not a date, so the search shows the kLuckyDaysFrom message and leaves the
    // found list empty.
    Type(Child<QLineEdit>(*window, "fromDate"), "31/02/2027");
    Click("findButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{messages::kLuckyDaysFrom});
    EXPECT_TRUE(Items("foundList").isEmpty());
}

TEST_F(LuckyDaysWindowTest, PrintsTheShownMonthOnOnePage) {
    for (const Language language : {Language::English, Language::Hindi}) {
        // Open replaces the window held in the fixture, so the second pass starts on a new window.
        Open(language);
        Click("nextMonthButton");
        Click("pdfButton");
        ASSERT_FALSE(fakes.printouts.jobs.empty());
        // back() is the job this pass just made, and the month must fit on one page.
        const RecordingDevice& job = fakes.printouts.jobs.back();
        ASSERT_EQ(job.pages().size(), 1u);
        bool titled = false;
        for (const RecordedLine& line : job.pages()[0].lines) {
            titled = titled || line.Text().find(language == Language::English
                                                    ? "LUCKY DAYS - January 2027"
                                                    : "शुभ दिन - जनवरी 2027") != std::string::npos;
        }
        EXPECT_TRUE(titled);
    }
    EXPECT_EQ(fakes.printouts.kinds, (QStringList{"pdf", "pdf"}));
}

// The English captions of the screen and its printout, none of which a Hindi page shows.
bool HasEnglishCaption(const std::string& text) {
    // Most captions count when they appear anywhere in a text. The short words Date, Day, Number
    // and Class count only as a whole text, so a longer text that merely contains them is not
    // flagged.
    for (const char* english : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "avourable",
                                "Neutral", "daily number", "Name:", "Date of Birth", "LUCKY"}) {
        if (text.find(english) != std::string::npos) {
            return true;
        }
    }
    return text == "Date" || text == "Day" || text == "Number" || text == "Class";
}

TEST_F(LuckyDaysWindowTest, InHindiTheWeekdayHeadsTheFoundDaysAndThePrintoutAreHindi) {
    struct Case {
        Language language;
        std::vector<const char*> heads;
    };
    const Case cases[] = {
        {Language::Hindi, {"रवि", "सोम", "मंगल", "बुध", "गुरु", "शुक्र", "शनि"}},
        {Language::English, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
    };
    Open(Language::Hindi);
    for (const Case& c : cases) {
        m_language = c.language;
        // Each pass sets the language and then changes month, so the heads are rebuilt: Hindi for
        // January 2027, then English for February 2027.
        Click("nextMonthButton"); // the heads follow the language at every change of month
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(Grid()->horizontalHeaderItem(column)->text().toStdString(),
                      c.heads[static_cast<std::size_t>(column)]);
        }
    }

    // 01/03/2027 is a Monday; the found days name their weekday and class in Hindi.
    m_language = Language::Hindi;
    Type(Child<QLineEdit>(*window, "fromDate"), "01/03/2027");
    Type(Child<QSpinBox>(*window, "countBox"), "7");
    Click("findButton");
    const std::vector<CalendarDay> expected = NextFavourableDays(kBirth, {1, 3, 2027}, 7);
    const char* const weekdays[] = {"रविवार", "सोमवार", "मंगलवार", "बुधवार",
                                    "गुरुवार",  "शुक्रवार", "शनिवार"};
    const QStringList found = Items("foundList");
    ASSERT_EQ(found.size(), 7);
    for (int i = 0; i < found.size(); ++i) {
        const CalendarDay& day = expected[static_cast<std::size_t>(i)];
        const std::string shown = found[i].toStdString();
        EXPECT_NE(shown.find(FormatDate(day.date)), std::string::npos) << shown;
        // Weekday 1 is Sunday, so it indexes weekdays[0].
        EXPECT_NE(shown.find(weekdays[day.reading.weekday - 1]), std::string::npos) << shown;
        EXPECT_NE(shown.find("शुभ"), std::string::npos) << shown;
        EXPECT_NE(shown.find("दैनिक अंक " + std::to_string(day.reading.dailyNumber)),
                  std::string::npos)
            << shown;
        EXPECT_FALSE(HasEnglishCaption(shown)) << shown;
    }

    Click("pdfButton");
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    // Only the first page's lines are read. lines[3] must hold four items: the name caption, the
    // name, the birth-date caption and the date.
    const std::vector<RecordedLine>& lines = fakes.printouts.jobs[0].pages().at(0).lines;
    ASSERT_GT(lines.size(), 3u);
    std::vector<std::string> person;
    for (const RecordedItem& item : lines[3].items) {
        person.push_back(item.text);
    }
    EXPECT_EQ(person, (std::vector<std::string>{"नाम:", "RAM KUMAR", "जन्म तिथि:", "15/08/1975"}));
    // Up to the footer (the letterhead and its notice are the dealer's own).
    for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(kFooterLine); ++i) {
        for (const RecordedItem& item : lines[i].items) {
            EXPECT_FALSE(HasEnglishCaption(item.text)) << "line " << i << ": " << item.text;
        }
    }
}

// A picture for the documentation, written to ORI9_SCREENSHOT_DIR when it is set.
TEST_F(LuckyDaysWindowTest, Screenshot) {
    Open();
    ClickDay(12);
    Type(Child<QLineEdit>(*window, "fromDate"), "12/12/2026");
    Click("findButton");
    // The short wait lets pending events run before the window is grabbed.
    QTest::qWait(50);
    const QImage image = window->grab().toImage();
    EXPECT_FALSE(image.isNull());
    const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(folder).filePath("lucky-days.png")));
    }
}

class LuckyDaysFromMainWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
    TestServices fakes;
};

TEST_F(LuckyDaysFromMainWindowTest, TheToolsMenuOpensBothScreensForTheCurrentPerson) {
    MainWindow main(fakes.services());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    fakes.messages.Clear();
    // The person the main screen holds at start is already accepted, so both Tools items are
    // enabled.
    const CurrentPerson person = main.Screen().Current();
    ASSERT_TRUE(person.accepted);
    ASSERT_TRUE(main.Action("Toolsmnu2")->isEnabled());
    main.Action("Toolsmnu2")->trigger();
    auto* lucky = main.findChild<LuckyDaysWindow*>("luckyDaysWindow");
    ASSERT_TRUE(lucky);
    EXPECT_TRUE(Child<QLabel>(*lucky, "personLabel")
                    ->text()
                    .endsWith(QString::fromStdString(FormatDate(person.dateOfBirth))));
    // Only one window with this object name may exist after the second trigger.
    main.Action("Toolsmnu2")->trigger(); // brings the open one forward
    EXPECT_EQ(main.findChildren<LuckyDaysWindow*>("luckyDaysWindow").size(), 1);

    ASSERT_TRUE(main.Action("Toolsmnu3")->isEnabled());
    main.Action("Toolsmnu3")->trigger();
    auto* screening = main.findChild<QWidget*>("numberScreeningWindow");
    ASSERT_TRUE(screening);
    // The number screening window starts with the person's birth date, in the shown format, in
    // Text1.
    EXPECT_EQ(Child<QLineEdit>(*screening, "Text1")->text(),
              QString::fromStdString(FormatDate(person.dateOfBirth)));
    screening->close();
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

TEST_F(LuckyDaysFromMainWindowTest, CtrlMAndEscCloseTheScreenAndItsFrame) {
    MainWindow main(fakes.services());
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_M, Qt::ControlModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
        // Both keys go through the real menu: the popup must be open before L is sent.
        QTest::keyClick(&main, Qt::Key_T, Qt::AltModifier); // the Tools menu
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_L); // Lucky Days
        auto* lucky = main.findChild<LuckyDaysWindow*>("luckyDaysWindow");
        ASSERT_TRUE(lucky);
        QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(lucky->parentWidget());
        ASSERT_TRUE(frame);
        QWidget* field = Child<QLineEdit>(*lucky, "fromDate");
        field->setFocus(Qt::MouseFocusReason);
        // The key goes to the date field, so the shortcut must work while an input has focus.
        QTest::keyClick(field, key, modifiers);
        // Deferred deletes are run now, so a frame removed with deleteLater reads as null in the
        // QPointer. A frame that is only hidden also passes.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(frame.isNull() || !frame->isVisible()) << key;
        EXPECT_TRUE(main.ChildWindowArea().subWindowList().size() <= 1) << key;
    }
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

} // namespace
} // namespace ori9

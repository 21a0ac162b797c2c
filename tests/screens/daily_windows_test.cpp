/*
 * Exercises the daily general and daily share prediction windows on fake services: each window
 * opens on a day set on the fake clock, for a fixed person, in a language read through a lambda.
 * Expected lists are built with DailyListFor from the shipped data rather than written out, so the
 * tests follow that data. The tests step days with buttons and Ctrl keys, check the date-of-birth
 * and name messages, the Hindi list font, printing of many selected days as one job with numbered
 * page footers, and opening the screens from the main window.
 */
#include "support/accepted_person.h"
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include "core/current_person.h"
#include "daily/daily_list.h"
#include "daily/ui/daily_general_window.h"
#include "daily/ui/daily_share_window.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "ui/fonts.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

// Day, month, year: the windows show it as 15/08/1975.
const Date kBirth{15, 8, 1975};

CurrentPerson Person() {
    return AcceptedPerson("RAM KUMAR", kBirth);
}

class DailyWindowsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // The clock is set before the window is built, so the window opens on that day; an ASSERT
    // failing here only leaves this helper, and the calling test goes on.
    template <class Window> void Open(Date today, Language language = Language::English) {
        fakes.clock.Set(today);
        m_language = language;
        window = std::make_unique<Window>(
            fakes.services(), Person(), [this] { return m_language; }, m_letterhead);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit* Text1() { return Child<QLineEdit>(*window, "Text1"); }
    QLineEdit* Text2() { return Child<QLineEdit>(*window, "Text2"); }
    QLineEdit* Text3() { return Child<QLineEdit>(*window, "Text3"); }
    QListWidget* List1() { return Child<QListWidget>(*window, "List1"); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(*window, name); }

    void Click(const char* button) {
        QPushButton* pressed = Button(button);
        QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());
    }
    void CtrlKey(Qt::Key key) { QTest::keyClick(window.get(), key, Qt::ControlModifier); }
    // Selecting all and pressing Delete clears the field through key events before the new text is
    // typed, as a user edit would.
    void Type(QLineEdit* field, const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    QStringList ListItems() {
        QStringList items;
        for (int row = 0; row < List1()->count(); ++row) {
            items << List1()->item(row)->text();
        }
        return items;
    }

    // The list the screen should show for a day, from the shipped data.
    QStringList Expected(DailyKind kind, Date day, Language language = Language::English) {
        QStringList items;
        // The day is read against kBirth, not against what the test may have typed into the date
        // of birth field.
        for (const std::string& item :
             DailyListFor(kind, ReadDay(kBirth, day), language, fakes.data).items) {
            items << Shown(item, language);
        }
        return items;
    }

    TestServices fakes;
    EmptyLetterhead m_letterhead;
    Language m_language = Language::English;
    std::unique_ptr<DailyWindow> window;
};

TEST_F(DailyWindowsTest, OpensOnTodayWithTheDaysPredictionAndTheNextDayChangesIt) {
    Open<DailyGeneralWindow>({10, 3, 2024}); // a Sunday: number 1, favourable
    EXPECT_EQ(window->windowTitle(), "Daily General Prediction");
    EXPECT_EQ(Child<QLabel>(*window, "titleLabel")->text(), "DAILY GENERAL PREDICTION");
    EXPECT_EQ(Text1()->text(), "RAM KUMAR");
    EXPECT_EQ(Text2()->text(), "15/08/1975");
    EXPECT_EQ(Text3()->text(), "10/03/2024");
    const QStringList sunday = Expected(DailyKind::General, {10, 3, 2024});
    // Asserting a non-empty list keeps the equality below from passing on two empty lists.
    ASSERT_FALSE(sunday.isEmpty()); // the shipped file has the section 1-FE
    EXPECT_EQ(ListItems(), sunday);
    // English lists use 12 points; the Hindi test expects 14.
    EXPECT_EQ(List1()->font().pointSize(), 12);

    Click("nextDayButton");
    EXPECT_EQ(Text3()->text(), "11/03/2024");
    const QStringList monday = Expected(DailyKind::General, {11, 3, 2024}); // 3-UE
    // The two days must differ, or the check that the list changed would prove nothing.
    EXPECT_NE(monday, sunday);
    EXPECT_EQ(ListItems(), monday);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

TEST_F(DailyWindowsTest, TheDayButtonsStepOverTheLeapDayAndTheNewYear) {
    Open<DailyGeneralWindow>({1, 3, 2024});
    Click("previousDayButton");
    EXPECT_EQ(Text3()->text(), "29/02/2024");
    EXPECT_EQ(ListItems(), Expected(DailyKind::General, {29, 2, 2024}));
    CtrlKey(Qt::Key_D);
    EXPECT_EQ(Text3()->text(), "01/03/2024");

    fakes.clock.Set({31, 12, 2024});
    // Ctrl+T reads the clock when pressed, so it jumps to 31/12/2024 even though the window opened
    // on 01/03/2024.
    CtrlKey(Qt::Key_T);
    EXPECT_EQ(Text3()->text(), "31/12/2024");
    CtrlKey(Qt::Key_D);
    EXPECT_EQ(Text3()->text(), "01/01/2025");
    EXPECT_EQ(ListItems(), Expected(DailyKind::General, {1, 1, 2025}));
    CtrlKey(Qt::Key_P);
    EXPECT_EQ(Text3()->text(), "31/12/2024");
}

TEST_F(DailyWindowsTest, AnImproperDateOfBirthAsksForTheNameOrTheDateAndKeepsTheList) {
    Open<DailyGeneralWindow>({10, 3, 2024});
    const QStringList shown = ListItems();
    // Each case leaves the list as it was, shows one OK message and puts the focus on the field to
    // mend. The name is asked only when the date is also improper: a valid date with an empty name
    // goes on, as the end of this test shows.
    struct Case {
        const char* name;
        const char* birth;
        const char* message;
        bool focusOnName;
    };
    const Case cases[] = {
        {"", "", "Please enter name", true},
        {"", "31/04/2000", "Please enter name", true},
        {"RAM", "", "Please enter proper date of birth 'dd/mm/yyyy'", false},
        {"RAM", "31/04/2000", "Please enter proper date of birth 'dd/mm/yyyy'", false},
        {"RAM", "29/02/1999", "Please enter proper date of birth 'dd/mm/yyyy'", false},
        {"RAM", "5/8/1975", "Please enter proper date of birth 'dd/mm/yyyy'", false},
        {"RAM", "15-08-1975", "Please enter proper date of birth 'dd/mm/yyyy'", false},
        // Texts that pass the date rule's shape but are no calendar date.
        {"RAM", "00/08/1975", "Please enter proper date of birth 'dd/mm/yyyy'", false},
        {"RAM", "15/00/1975", "Please enter proper date of birth 'dd/mm/yyyy'", false},
        {"RAM", "1a/08/1975", "Please enter proper date of birth 'dd/mm/yyyy'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.birth);
        Type(Text1(), QString::fromLatin1(c.name));
        Type(Text2(), QString::fromLatin1(c.birth));
        // Earlier messages, including the one from the previous round's previousDayButton click,
        // are cleared so exactly one is counted per case.
        fakes.messages.Clear();
        Click("nextDayButton");
        ASSERT_EQ(fakes.messages.shown().size(), 1u);
        EXPECT_EQ(fakes.messages.shown()[0].kind, "ok");
        EXPECT_EQ(fakes.messages.shown()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(QApplication::focusWidget(), c.focusOnName ? Text1() : Text2());
        EXPECT_EQ(ListItems(), shown);
        Click("previousDayButton"); // back to 10/03/2024 (another message)
    }

    // A proper date goes on without a name, and blanks around it are trimmed.
    Type(Text1(), QString());
    // The blanks around the date are trimmed before it is checked, and the field shows the trimmed
    // text.
    Type(Text2(), QStringLiteral(" 15/08/1975 "));
    fakes.messages.Clear();
    Click("nextDayButton");
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    EXPECT_EQ(Text2()->text(), "15/08/1975");
    EXPECT_EQ(ListItems(), Expected(DailyKind::General, {11, 3, 2024}));
}

TEST_F(DailyWindowsTest, TheShareScreenShowsTheSundayLineAndCancelsAnUnfavourableDay) {
    Open<DailyShareWindow>({10, 3, 2024}); // a Sunday, although favourable
    EXPECT_EQ(window->windowTitle(), "Daily Share Predictions");
    EXPECT_EQ(Button("selectToPrintButton")->text(), "Se&lect to print");
    // A Sunday shows six lines of one space, then SUNDAY spaced out behind 49 blanks and followed
    // by 7.
    QStringList sunday(6, QStringLiteral(" "));
    sunday << QString(49, ' ') + "S  U  N  D  A Y" + QString(7, ' ');
    EXPECT_EQ(ListItems(), sunday);

    CtrlKey(Qt::Key_D); // Monday 11/03/2024: number 3, un-favourable
    EXPECT_EQ(ListItems(),
              (QStringList{" ", QString(18, ' ') + "DON't SELL OR PURCHASE ANY SHARE. "}));

    CtrlKey(Qt::Key_D); // Tuesday: a day with shares
    const QStringList tuesday = Expected(DailyKind::Share, {12, 3, 2024});
    // More than two items sets a share day apart from the two-line un-favourable output above.
    EXPECT_GT(tuesday.size(), 2);
    EXPECT_EQ(ListItems(), tuesday);
}

TEST_F(DailyWindowsTest, HindiShowsTheHindiListAtFourteenPoints) {
    Open<DailyShareWindow>({12, 3, 2024}, Language::Hindi);
    EXPECT_EQ(ListItems(), Expected(DailyKind::Share, {12, 3, 2024}, Language::Hindi));
    EXPECT_EQ(List1()->font().pointSize(), 14);
    EXPECT_NE(ListItems().join("").indexOf(QChar(0x0936)), -1); // Devanagari, not font bytes
}

// The page numbers of a recorded job, from the footers, in print order.
std::vector<QString> PageNumbers(const RecordingDevice& job) {
    // Each page's number is the last item of its last line; a page without lines or items gives an
    // empty string, so a missing footer shows up as a mismatch.
    std::vector<QString> numbers;
    for (const RecordedPage& page : job.pages()) {
        numbers.push_back(page.lines.empty() || page.lines.back().items.empty()
                              ? QString()
                              : QString::fromStdString(page.lines.back().items.back().text));
    }
    return numbers;
}

TEST_F(DailyWindowsTest, FortySelectedDaysPrintAsOneJobAndTheNextJobStartsAtPageOne) {
    Open<DailyGeneralWindow>({1, 3, 2024});
    // Each round selects the shown day, then moves on one: 01/03/2024 through 09/04/2024 are
    // selected and the window ends on 10/04/2024.
    for (int i = 0; i < 40; ++i) {
        Click("selectToPrintButton");
        CtrlKey(Qt::Key_D);
    }
    EXPECT_EQ(window->SelectedDays().size(), 40u);

    // Cancelling the print dialog keeps the job open.
    fakes.printouts.printDialogAnswer = false;
    // With the print dialog answered No, the attempt is recorded as "print" but no job is made.
    Click("goToPrintButton");
    EXPECT_EQ(fakes.printouts.kinds, QStringList{"print"});
    EXPECT_TRUE(fakes.printouts.jobs.empty());
    EXPECT_EQ(window->SelectedDays().size(), 40u);

    // Preview and PDF show the job and keep it.
    Click("previewButton");
    Click("pdfButton");
    EXPECT_EQ(fakes.printouts.kinds, (QStringList{"print", "preview", "pdf"}));
    EXPECT_EQ(window->SelectedDays().size(), 40u);

    fakes.printouts.printDialogAnswer = true;
    CtrlKey(Qt::Key_G);
    // The preview and the PDF each made a job, jobs[0] and jobs[1], so the printed one is the
    // third.
    ASSERT_EQ(fakes.printouts.jobs.size(), 3u);
    const RecordingDevice& printed = fakes.printouts.jobs.back();
    EXPECT_TRUE(printed.ended());
    const std::vector<QString> numbers = PageNumbers(printed);
    // Forty days fill at least three pages, and the footers count 1, 2, 3 and so on in order.
    ASSERT_GE(numbers.size(), 3u);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(numbers[i], QStringLiteral("Page - %1").arg(i + 1));
    }
    EXPECT_EQ(PageNumbers(fakes.printouts.jobs[0]), numbers); // the preview was the same job
    // Only a finished print clears the selection; preview and PDF left all 40 days selected.
    EXPECT_TRUE(window->SelectedDays().empty());

    // The next job starts again at page 1.
    CtrlKey(Qt::Key_S);
    Click("goToPrintButton");
    ASSERT_EQ(fakes.printouts.jobs.size(), 4u);
    EXPECT_EQ(PageNumbers(fakes.printouts.jobs.back()), std::vector<QString>{"Page - 1"});
    const RecordedPage& page = fakes.printouts.jobs.back().pages().front();
    EXPECT_EQ(page.lines[3].Text(), "Name:  RAM KUMAR Date of Birth:  15/08/1975");
    EXPECT_EQ(page.lines[6].Text(), "Daily Prediction Dated:  10/04/2024");
}

TEST_F(DailyWindowsTest, CtrlKeysMoveTheFocusAndCtrlMCloses) {
    Open<DailyGeneralWindow>({10, 3, 2024});
    // Ctrl+B moves the focus to the date of birth field, Ctrl+N back to the name, and Ctrl+M hides
    // the window.
    CtrlKey(Qt::Key_B);
    EXPECT_EQ(QApplication::focusWidget(), Text2());
    QTest::keyClick(Text2(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Text1());
    QTest::keyClick(Text1(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

class DailyFromMainWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
    void SetUp() override {
        main = std::make_unique<MainWindow>(fakes.services());
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        // Messages from the main window's start are cleared, so the tests count only their own.
        fakes.messages.Clear();
    }
    TestServices fakes;
    std::unique_ptr<MainWindow> main;
};

TEST_F(DailyFromMainWindowTest, TheButtonsKeysAndMenuOpenTheScreensWithTheCurrentPerson) {
    MainScreen& screen = main->Screen();
    const CurrentPerson person = screen.Current();
    // Ctrl+G from the main screen's name field opens the general window as a child of the main
    // window, filled from the screen's current person.
    QTest::keyClick(Child<QLineEdit>(screen, "Text1"), Qt::Key_G, Qt::ControlModifier);
    QPointer<QWidget> general = main->findChild<QWidget*>("dailyGeneralWindow");
    ASSERT_TRUE(general);
    EXPECT_EQ(Child<QLineEdit>(*general, "Text1")->text(), Shown(person.nameOk, Language::English));
    EXPECT_EQ(Child<QLineEdit>(*general, "Text2")->text(),
              QString::fromStdString(FormatDate(person.dateOfBirth)));
    EXPECT_EQ(Child<QLineEdit>(*general, "Text3")->text(), "12/12/2026");

    QPushButton* share = Child<QPushButton>(screen, "dailyShareButton");
    ASSERT_TRUE(share->isEnabled());
    QTest::mouseClick(share, Qt::LeftButton, {}, share->rect().center());
    ASSERT_TRUE(main->findChild<QWidget*>("dailyShareWindow"));

    // The menu item brings the open screen forward instead of opening a second one.
    main->Action("Dailymnu1")->trigger();
    EXPECT_EQ(main->findChildren<QWidget*>("dailyGeneralWindow").size(), 1);

    // "&Main Menu" closes the screen and its frame.
    QPushButton* mainMenu = Child<QPushButton>(*general, "mainMenuButton");
    QTest::mouseClick(mainMenu, Qt::LeftButton, {}, mainMenu->rect().center());
    // The screen is deleted through deleteLater; sending the deferred deletes lets the QPointer
    // turn null before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(general);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

TEST_F(DailyFromMainWindowTest, TheMainScreenComesBackWholeAfterAScreenOpenedBesideIt) {
    MainScreen& screen = main->Screen();
    // The screen's place and size inside the main window, kept to compare after the daily screen
    // has come and gone.
    const QRect before(screen.mapTo(main.get(), QPoint(0, 0)), screen.size());
    QTest::keyClick(Child<QLineEdit>(screen, "Text1"), Qt::Key_G, Qt::ControlModifier);
    QPointer<QWidget> general = main->findChild<QWidget*>("dailyGeneralWindow");
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->isVisible());
    EXPECT_TRUE(screen.isVisible());

    QPushButton* mainMenu = Child<QPushButton>(*general, "mainMenuButton");
    QTest::mouseClick(mainMenu, Qt::LeftButton, {}, mainMenu->rect().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(general);
    main->Action("Filemnu1")->trigger(); // File > New
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(screen, "Text1"));
    // The main screen comes back at the same place and size, not squeezed by the screen that was
    // opened beside it.
    EXPECT_EQ(QRect(screen.mapTo(main.get(), QPoint(0, 0)), screen.size()), before);
}

// Pictures of the screens for the documentation: written to ORI9_SCREENSHOT_DIR when it
// is set, otherwise only taken.
TEST_F(DailyWindowsTest, Screenshots) {
    // An empty variable leaves folder empty, and the pictures are then only taken.
    const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
    struct Shot {
        bool share;
        Language language;
        const char* file;
    };
    const Shot shots[] = {{false, Language::English, "daily-general-english.png"},
                          {false, Language::Hindi, "daily-general-hindi.png"},
                          {true, Language::English, "daily-share-english.png"},
                          {true, Language::Hindi, "daily-share-hindi.png"}};
    for (const Shot& shot : shots) {
        if (shot.share) {
            // Opening replaces the window in the unique_ptr, which destroys the window of the
            // previous shot.
            Open<DailyShareWindow>({12, 3, 2024}, shot.language);
        } else {
            Open<DailyGeneralWindow>({12, 3, 2024}, shot.language);
        }
        const QImage image = window->grab().toImage();
        // A null image would mean the window could not be grabbed.
        EXPECT_FALSE(image.isNull());
        if (!folder.isEmpty()) {
            EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(shot.file))));
        }
    }
}

} // namespace
} // namespace ori9

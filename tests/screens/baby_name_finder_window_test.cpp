/*
 * Drives the baby-name finder window through Qt Test. The fixture builds the window from fake
 * services and the boys' and girls' lists of the baby store, then shows it and makes it the active
 * window. Tests type into the combo boxes and leave them with Tab, as the operator does, then read
 * back the heading label, the rows of the list and the messages the fakes record. Today's date
 * comes from the fakes, so the opening values are fixed.
 */
#include "babynames/ui/baby_name_finder_window.h"
#include "screens/record_screens_support.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "store/baby_store.h"
#include "support/test_services.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

class BabyNameFinderTest : public ::testing::Test {
  protected:
    // A Qt application must exist before any widget is made. It is ensured once for the whole
    // suite.
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        // Without the built store no window can be made, and a failed ASSERT in SetUp skips the
        // test body.
        ASSERT_TRUE(fakes.stores.babies) << "the built baby-name store";
        finder = std::make_unique<BabyNameFinderWindow>(
            fakes.services(), fakes.stores.babies->Names(BabyList::Boys),
            fakes.stores.babies->Names(BabyList::Girls));
        finder->show();
        finder->activateWindow(); // focus moves, and boxes are left, only in the active window
        // Waiting until the window is active makes sure the Tab presses that follow really move
        // focus out of the boxes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finder.get()));
    }

    QComboBox* Box(const char* name) { return Child<QComboBox>(*finder, name); }
    // Types into a box and leaves it with Tab, as the operator does.
    void TypeAndLeave(const char* name, const QString& text) {
        QComboBox* box = Box(name);
        // Ctrl+A selects the box's text and Backspace clears it, so the typed text replaces the
        // old value instead of adding to it.
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        // Tab leaves the box. This is the step the checks rely on for a search to happen.
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QStringList Lines() {
        QStringList lines;
        // The result list is the child widget named "List1". Each row's text is copied in order.
        auto* list = Child<QListWidget>(*finder, "List1");
        for (int row = 0; row < list->count(); ++row) {
            lines << list->item(row)->text();
        }
        return lines;
    }
    QString Heading() { return Child<QLabel>(*finder, "headingLabel")->text(); }

    TestServices fakes; // today is 12/12/2026
    std::unique_ptr<BabyNameFinderWindow> finder;
};

// The boxes open on today's date, letter A and Male. The first two rows are single-space spacers
// before any name.
TEST_F(BabyNameFinderTest, OpensOnTodayAndListsForItsDay) {
    EXPECT_EQ(finder->windowTitle(), "Baby Names As First Alpha and Date of Birth");
    EXPECT_EQ(Box("Combo1")->currentText(), "12");
    EXPECT_EQ(Box("Combo2")->currentText(), "12");
    EXPECT_EQ(Box("Combo3")->currentText(), "2026");
    EXPECT_EQ(Box("Combo4")->currentText(), "A");
    EXPECT_EQ(Box("Combo5")->currentText(), "Male");
    // Day 12: 2 + 1 = 3, names numbered 3, 5, 6 or 9.
    EXPECT_EQ(Heading(), "List for Birth Number: 3 And First Alpha: A");
    ASSERT_GE(Lines().size(), 3);
    EXPECT_EQ(Lines()[0], " ");
    EXPECT_EQ(Lines()[1], " ");
}

TEST_F(BabyNameFinderTest, LeavingTheDayListsTheNamesThatSuitIt) {
    TypeAndLeave("Combo1", "01"); // birth number 1: names numbered 1, 4 or 8
    EXPECT_EQ(Heading(), "List for Birth Number: 1 And First Alpha: A");
    const QStringList lines = Lines();
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[2], "   Aadarsh (Ideal)");
    EXPECT_EQ(lines[3], "   Aadesh (Command; instruction)");
    EXPECT_EQ(lines[4], "   Aadil (Just; fair)");
    // Aadi is left out because its number does not suit birth number 1.
    EXPECT_FALSE(lines.contains("   Aadi (Beginning; first)")); // number 7
    EXPECT_TRUE(fakes.messages.shown().empty());
}

TEST_F(BabyNameFinderTest, NoSuitableNameShowsNoDataAndMonthDoesNotSearch) {
    // Day 7 with letter Q finds no boys' name, so the list shows the spacers and a "No Data" row.
    TypeAndLeave("Combo1", "7");
    TypeAndLeave("Combo4", "Q"); // the boys' Q names are numbered 9 and 1
    EXPECT_EQ(Lines(), (QStringList{" ", " ", "   No Data"}));

    // Even an unusable month leaves the list as it was, with no message. The check comes only when
    // the button is pressed, which reports the month and puts focus back in the month box.
    TypeAndLeave("Combo2", "MM"); // leaving the month box does not search
    EXPECT_EQ(Lines(), (QStringList{" ", " ", "   No Data"}));
    EXPECT_TRUE(fakes.messages.shown().empty());
    Click(*finder, "babyNamesButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Enter Month of Birth"});
    EXPECT_EQ(finder->focusWidget(), Box("Combo2"));
}

TEST_F(BabyNameFinderTest, AnEmptyFirstAlphaIsRefusedAndTheListKept) {
    TypeAndLeave("Combo1", "29"); // 2 + 9 = 11, birth number 2
    const QStringList before = Lines();
    EXPECT_EQ(Heading(), "List for Birth Number: 2 And First Alpha: A");
    // Earlier messages are cleared so only the one caused by the empty letter is counted.
    fakes.messages.Clear();
    TypeAndLeave("Combo4", "");
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Enter First Alpha for Name"});
    EXPECT_EQ(Lines(), before);
}

TEST_F(BabyNameFinderTest, AnyGenderButMaleListsGirlsAndADayAboveElevenListsNothing) {
    // Only the exact text "Male" picks the boys' list. Lowercase "male" and "Female" both give the
    // same girls' list.
    TypeAndLeave("Combo5", "male"); // not exactly "Male": the girls' names
    const QStringList girls = Lines();
    TypeAndLeave("Combo5", "Female");
    EXPECT_EQ(Lines(), girls);
    TypeAndLeave("Combo5", "Male");
    EXPECT_NE(Lines(), girls);

    // Day 99 leaves only the two spacer rows, without even a "No Data" row.
    TypeAndLeave("Combo1", "99");
    EXPECT_EQ(Lines(), (QStringList{" ", " "}));
}

TEST_F(BabyNameFinderTest, CtrlMGoesBackToTheMainScreenAsOnEveryScreen) {
    // Ctrl+M pressed in any box closes the finder by hiding it.
    QTest::keyClick(Box("Combo4"), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(finder->isVisible());
}

TEST_F(BabyNameFinderTest, MainScreensBabyNamesButtonOpensTheFinder) {
    // The fixture's finder is hidden so the only finder that can appear is the one the main screen
    // opens.
    finder->hide();
    MainWindow main(fakes.services());
    main.show();
    // The first callback presses the main screen's baby-names button. The second closes the finder
    // that comes up, through its main menu button, and shown must report that the finder appeared.
    const bool shown = WhileModalShown<BabyNameFinderWindow>(
        [&] { Click(main.Screen(), "babyButton"); },
        [&](BabyNameFinderWindow& window) { Click(window, "mainMenuButton"); });
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace ori9

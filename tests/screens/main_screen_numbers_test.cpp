#include "numbers/ui/lo_shu_window.h"
#include "screens/main_screen_fixture.h"

#include <QLabel>

namespace ori9 {
namespace {

TEST_F(MainScreenTest, ShowsTheDestinyNumberBesideTheBirthNumber) {
    TypeAndLeave(Text1(), "RAM");
    TypeAndLeave(Text2(), "15/08/1975");
    EXPECT_EQ(Text4()->text(), "6");
    EXPECT_EQ(Child<QLineEdit>(screen(), "destinyNumber")->text(), "9"); // 36 -> 9
    TypeAndLeave(Text2(), "29/02/2000");
    EXPECT_EQ(Child<QLineEdit>(screen(), "destinyNumber")->text(), "6"); // 15 -> 6

    // The Tools menu opens the grid of the person on the screen.
    ASSERT_TRUE(window->Action("Toolsmnu5")->isEnabled());
    window->Action("Toolsmnu5")->trigger();
    auto* grid = window->findChild<LoShuWindow*>("loShuWindow");
    ASSERT_TRUE(grid);
    EXPECT_TRUE(Child<QLabel>(*grid, "numbersLabel")->text().contains("29/02/2000"));
    grid->close();
}

TEST_F(MainScreenTest, TheLetterTableAndTheVerdictAgainstBothAreChosenOnTheScreen) {
    TypeAndLeave(Text1(), "RAM");
    TypeAndLeave(Text2(), "15/08/1975"); // birth number 6, destiny number 9
    EXPECT_EQ(Text3()->text(), "7");
    auto* working = Child<QLabel>(screen(), "workingLabel");
    auto* table = Child<QComboBox>(screen(), "letterTableCombo");
    EXPECT_EQ(table->currentIndex(), 0); // the program's own table by default

    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(Text3()->text(), "14"); // R9 A1 M4
    EXPECT_EQ(working->text(), "R 9 + A 1 + M 4 = 14");
    EXPECT_EQ(screen().Current().luckyNumber, 14);
    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(Text3()->text(), "7");
    EXPECT_EQ(working->text(), "R 2 + A 1 + M 4 = 7");

    auto* against = Child<QComboBox>(screen(), "verdictCombo");
    auto* destinyVerdict = Child<QLabel>(screen(), "destinyVerdict");
    EXPECT_FALSE(destinyVerdict->isVisible());
    const QString birthVerdict = Text5()->text();
    against->setFocus(Qt::TabFocusReason);
    QTest::keyClick(against, Qt::Key_Down);
    EXPECT_TRUE(destinyVerdict->isVisible());
    // Name number 7 in the row of 9: un-favourable; against the birth number 6 as before.
    EXPECT_EQ(destinyVerdict->text(), " Number is UN-FAVOURABLE to your Destiny Number 9");
    EXPECT_EQ(Text5()->text(), birthVerdict);
    QTest::keyClick(against, Qt::Key_Up);
    EXPECT_FALSE(destinyVerdict->isVisible());
    EXPECT_TRUE(fakes.messages.shown().empty());
}

// The letter table and the verdict are kept between runs: a main window built again from the
// same settings shows them.
TEST_F(MainScreenTest, TheLetterTableAndVerdictAreKeptBetweenRuns) {
    auto* table = Child<QComboBox>(screen(), "letterTableCombo");
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Down);
    auto* against = Child<QComboBox>(screen(), "verdictCombo");
    against->setFocus(Qt::TabFocusReason);
    QTest::keyClick(against, Qt::Key_Down);
    window.reset();

    auto again = std::make_unique<MainWindow>(fakes.services());
    again->show();
    MainScreen& screen = again->Screen();
    EXPECT_EQ(Child<QComboBox>(screen, "letterTableCombo")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>(screen, "verdictCombo")->currentIndex(), 1);
    EXPECT_EQ(screen.Choices(), (MainScreenChoices{LetterTable::Pythagorean, true}));
}

} // namespace
} // namespace ori9

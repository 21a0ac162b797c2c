// Tab walks the main screen as the operator fills it in: name, date, language, the
// periods, then the buttons; the boxes that only show a result are passed by.
#include "main_screen_fixture.h"

namespace ori9 {
namespace {

TEST_F(MainScreenTest, TabWalksTheFieldsThenThePeriodsThenTheButtons) {
    const QStringList expected = {"Text2",
                                  "Combo1",
                                  "letterTableCombo",
                                  "verdictCombo",
                                  "Check1",
                                  "Combo2",
                                  "Combo3",
                                  "Check2",
                                  "Combo4",
                                  "Check3",
                                  "Text6",
                                  "Text7",
                                  "previewButton",
                                  "printButton",
                                  "saveButton",
                                  "newButton",
                                  "dailyGeneralButton",
                                  "dailyShareButton",
                                  "matchButton",
                                  "numberButton",
                                  "babyButton",
                                  "exitButton"};
    Text1()->setFocus(Qt::MouseFocusReason);
    QStringList walked;
    for (int press = 0; press < expected.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(fakes.messages.shown().empty());

    // Shift+Tab goes back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "babyButton");
}

} // namespace
} // namespace ori9

/*
 * Drives the main screen through its fixture. Each test acts as an operator would: typing, leaving
 * fields, clicking buttons, pressing control keys or triggering menu actions. It then reads the
 * widgets and screen().Current() for the computed reading. The fakes take the place of message
 * boxes, display mode, help and the farewell. A test scripts the answer to the next question with
 * fakes.messages.Script and reads what was shown through shown() and texts(). Many checks run only
 * when a field loses focus, so tests move focus explicitly to make them fire.
 */
#include "main_screen_fixture.h"

#include "records/ui/open_menu_window.h"
#include "reports/ui/report_window.h"
#include "screens/record_screens_support.h"
#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "ui/upper_case_line_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace ori9 {
namespace {

// The sample person loaded at start gives these readings, and the display mode is switched exactly
// once while the window opens.
TEST_F(MainScreenTest, OpensWithTheSamplePersonAndItsReading) {
    EXPECT_EQ(window->windowTitle(), "ORI-9 Numerology 2.0 For Day-to-Day Predictions");
    EXPECT_EQ(window->size(), QSize(800, 600));
    EXPECT_EQ(fakes.displayMode.switched, 1);
    EXPECT_EQ(Text3()->text(), "46");
    EXPECT_EQ(Text4()->text(), "1");
    EXPECT_EQ(Text5()->text(), " Number is FAVOURABLE to your Birth Number");
    EXPECT_EQ(screen().Current().verdictWord, "Favourable");
    EXPECT_FALSE(listItems().isEmpty());
    EXPECT_TRUE(listItems().front().endsWith("  "));
    EXPECT_EQ(Text6()->text(), "12/12/2026");
    EXPECT_EQ(Text7()->text(), "12/12/2027");
    // Years 1997 through 2050 inclusive give 2050 - 1997 + 1 = 54 entries.
    EXPECT_EQ(Combo2()->count(), 54); // 1997 to 2050
    EXPECT_EQ(Combo2()->currentText(), "2026");
    EXPECT_EQ(Combo3()->currentText(), "2027");
    EXPECT_EQ(Text8()->text(), "December");
}

// TypeAndLeave types key by key, so the upper-case edit sees each letter; the name check runs when
// the field is left.
TEST_F(MainScreenTest, TypedLettersBecomeCapitalsAndLeavingTheNameChecksIt) {
    TypeAndLeave(Text1(), "ram");
    EXPECT_EQ(Text1()->text(), "RAM");
    EXPECT_EQ(screen().Current().nameOk, "RAM");
    EXPECT_EQ(screen().Current().luckyNumber, 7);
    EXPECT_EQ(screen().LkyTag(), "97LKY");
    EXPECT_EQ(screen().BnoTag(), "7BNO");
    EXPECT_EQ(Text3()->text(), "7");
    // Birth number 1 against name number 7: un-favourable.
    EXPECT_EQ(Text5()->text(), " Number is UN-FAVOURABLE to your Birth Number");
    EXPECT_TRUE(fakes.messages.shown().empty());
}

// The bad-total question takes its answer from the script: No keeps the name and its total, while
// Yes sets nameOk to a single space and puts focus back in the name field.
TEST_F(MainScreenTest, ABadTotalAnsweredNoKeepsTheNameAndYesRejectsIt) {
    // M4 O7 H5 A1 N5 space L3 A1 L3 = 29, a bad number.
    fakes.messages.Script(Answer::No);
    TypeAndLeave(Text1(), "MOHAN LAL");
    Combo1()->setFocus(Qt::TabFocusReason); // the question waits until the date is left
    ASSERT_EQ(fakes.messages.shown().size(), 1u);
    EXPECT_EQ(fakes.messages.shown()[0].text, kBadNameQuestion);
    EXPECT_EQ(fakes.messages.shown()[0].title, "Bad Lucky Number");
    EXPECT_EQ(screen().Current().nameOk, "MOHAN LAL");
    EXPECT_EQ(screen().Current().luckyNumber, 29);
    EXPECT_EQ(screen().BnoTag(), "2BNO");

    fakes.messages.Clear();
    fakes.messages.Script(Answer::Yes);
    // This text differs from the first by one space, so the field is changed before it is left
    // again.
    TypeAndLeave(Text1(), "MOHAN  LAL");
    Combo1()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(fakes.messages.texts(), QStringList{kBadNameQuestion});
    EXPECT_EQ(screen().Current().nameOk, " ");
    EXPECT_EQ(screen().Current().luckyNumber, 29); // the previous name's total stays
    EXPECT_EQ(QApplication::focusWidget(), Text1());
}

// Once a saved client is on the screen, a bad total is taken silently: no question is asked and
// the total 29 is kept.
TEST_F(MainScreenTest, NoBadNumberQuestionForAPersonOpenedFromTheClients) {
    // A client opened from File > Open: the screen's person is then a saved client's.
    fakes.stores.clients->Append(Client(1, "RAVI", Date{7, 3, 1990}));
    // Filemnu2 opens the client list, and Ctrl+O in its Text2 loads the listed client into the
    // main screen.
    window->Action("Filemnu2")->trigger();
    auto* open = window->findChild<OpenMenuWindow*>();
    ASSERT_NE(open, nullptr);
    QTest::keyClick(Child<QLineEdit>(*open, "Text2"), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Text1()->text(), "RAVI");
    fakes.messages.Clear();
    TypeAndLeave(Text1(), "MOHAN LAL");
    EXPECT_TRUE(fakes.messages.shown().empty());
    EXPECT_EQ(screen().Current().luckyNumber, 29);
}

// Retry keeps the typed text for editing and Cancel empties it; either way focus returns to the
// name field and nameOk stays a single space.
TEST_F(MainScreenTest, ASpecialCharacterAsksRetryOrCancel) {
    fakes.messages.Script(Answer::Retry);
    TypeAndLeave(Text1(), "D'SOUZA");
    ASSERT_EQ(fakes.messages.shown().size(), 1u);
    EXPECT_EQ(fakes.messages.shown()[0].kind, "retry-cancel");
    EXPECT_EQ(fakes.messages.shown()[0].text, "You have entered special character");
    EXPECT_EQ(fakes.messages.shown()[0].title, "Invalid name");
    EXPECT_EQ(Text1()->text(), "D'SOUZA"); // Retry keeps the text
    EXPECT_EQ(QApplication::focusWidget(), Text1());
    EXPECT_EQ(screen().Current().nameOk, " ");

    fakes.messages.Script(Answer::Cancel);
    TypeAndLeave(Text1(), "RAM-LAL");
    EXPECT_EQ(Text1()->text(), ""); // Cancel empties the field
    EXPECT_EQ(QApplication::focusWidget(), Text1());
}

// The 31st of April does not exist, so that date is refused at once. The eight-character 1/1/1990
// instead sends focus back to the name field with no message, and the complaint comes only when
// that field is left.
TEST_F(MainScreenTest, AWrongDateIsReportedAndAnEightCharacterDateWaitsForTheName) {
    TypeAndLeave(Text2(), "31/04/1990");
    EXPECT_EQ(fakes.messages.texts(),
              QStringList{"Please enter PROPER date of birth - dd/mm/yyyy"});
    EXPECT_EQ(QApplication::focusWidget(), Text2());

    fakes.messages.Clear();
    TypeAndLeave(Text2(), "1/1/1990");
    EXPECT_TRUE(fakes.messages.shown().empty()); // silently back to the name field
    EXPECT_EQ(QApplication::focusWidget(), Text1());
    Text2()->setFocus(Qt::TabFocusReason); // leaving the name field now reports it
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Enter Proper Date of Birth"});
    EXPECT_EQ(QApplication::focusWidget(), Text2());
}

// 1900 is divisible by 100 but not by 400, so it has no 29 February; the refusal leaves the birth
// number as it was.
TEST_F(MainScreenTest, ANonCalendarDateIsRefusedLikeAWrongOne) {
    const int birthNumber = screen().Current().birthNumber;
    TypeAndLeave(Text2(), "29/02/1900");
    EXPECT_EQ(fakes.messages.texts(),
              QStringList{"Please enter PROPER date of birth - dd/mm/yyyy"});
    EXPECT_EQ(screen().Current().birthNumber, birthNumber);
}

TEST_F(MainScreenTest, LeavingTheDateUnchangedRunsNoCheck) {
    // A wrong date is told once; leaving it again as it is tells nothing more, where a
    // check would tell it again.
    TypeAndLeave(Text2(), "31/04/1990");
    ASSERT_EQ(fakes.messages.texts(),
              QStringList{"Please enter PROPER date of birth - dd/mm/yyyy"});
    ASSERT_EQ(QApplication::focusWidget(), Text2());
    fakes.messages.Clear();
    // This Tab comes with no edit: no message is shown and focus moves on to the language box.
    QTest::keyClick(Text2(), Qt::Key_Tab);
    EXPECT_TRUE(fakes.messages.shown().empty());
    EXPECT_EQ(QApplication::focusWidget(), Combo1());
}

// Each switch focuses the language box, sets its index (1 for Hindi, 0 for English) and then
// leaves it for Text1, as an operator would.
TEST_F(MainScreenTest, SwitchingToHindiAndBackRereadsTheVerdictAndCharacteristics) {
    const QStringList english = listItems();
    Combo1()->setFocus(Qt::MouseFocusReason);
    Combo1()->setCurrentIndex(1);
    Text1()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(screen().language(), Language::Hindi);
    EXPECT_EQ(Text5()->text(), QString::fromUtf8(" जन्मांक के अनुसार आपका नंबर शुभ है।"));
    EXPECT_TRUE(Text5()->font().bold());
    EXPECT_EQ(Text5()->font().pointSize(), 14);
    EXPECT_TRUE(Text5()->font().families().contains("Noto Sans Devanagari"));
    EXPECT_EQ(screen().Current().verdictWord, "SauBa");
    const QStringList hindi = listItems();
    ASSERT_FALSE(hindi.isEmpty());
    EXPECT_NE(hindi, english);
    // Any character in the Devanagari block U+0900 to U+097F shows that the list was reread in
    // Hindi.
    EXPECT_TRUE(
        hindi.front().contains(QRegularExpression(QStringLiteral("[\\x{0900}-\\x{097F}]"))));
    EXPECT_EQ(List1()->font().pointSize(), 16);

    Combo1()->setFocus(Qt::MouseFocusReason);
    Combo1()->setCurrentIndex(0);
    Text1()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(screen().language(), Language::English);
    // Switching back restores the exact English list from before, and the verdict returns to
    // 10-point type.
    EXPECT_EQ(listItems(), english);
    EXPECT_EQ(Text5()->font().pointSize(), 10);
}

// New empties the person. The daily-general shortcut is then pressed from inside the name field,
// so no field-leaving check runs and the button's own name check is what refuses.
TEST_F(MainScreenTest, NewThenDailyGeneralAsksForAName) {
    newButton()->click();
    EXPECT_EQ(screen().Current().luckyNumber, 0);
    EXPECT_EQ(Text1()->text(), "");
    EXPECT_EQ(Text3()->text(), "");
    // The name check is the main screen's own and runs before any screen opens.
    EXPECT_TRUE(dailyGeneralButton()->isEnabled());
    QTest::keyClick(Text1(), Qt::Key_G, Qt::ControlModifier); // the button's key: no field is left
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Please Enter Name"});
    // The list stays empty because the refusal comes before any report is built.
    EXPECT_EQ(List1()->count(), 0);
}

// WhileModalShown runs the first action and calls the second on the report window if one appears,
// returning whether it did. Ctrl+V and the preview button are both driven through it.
TEST_F(MainScreenTest, PreviewWithABadDailyEndDateOpensNothing) {
    // 31/04 is no calendar date, so the daily end date stops the preview and takes the focus.
    Text7()->setText("31/04/2025");
    const bool opened = WhileModalShown<ReportWindow>(
        [&] { QTest::keyClick(Text1(), Qt::Key_V, Qt::ControlModifier); },
        [](ReportWindow& report) { report.close(); });
    EXPECT_EQ(fakes.messages.texts(),
              QStringList{"Please enter PROPER Ending Date of Daily Predictions - dd/mm/yyyy"});
    EXPECT_FALSE(opened);
    EXPECT_EQ(QApplication::focusWidget(), Text7());

    fakes.messages.Clear();
    Text7()->setText("30/04/2025");
    ReportItem whileOpen = ReportItem::None;
    EXPECT_TRUE(
        WhileModalShown<ReportWindow>([&] { QTest::mouseClick(previewButton(), Qt::LeftButton); },
                                      [&](ReportWindow& report) {
                                          // The mode is read while the modal report is open; once
                                          // it closes the mode is back to None.
                                          whileOpen = screen().Mode();
                                          report.close();
                                      }));
    EXPECT_EQ(whileOpen, ReportItem::All2);
    EXPECT_EQ(screen().Mode(), ReportItem::None);
    EXPECT_TRUE(fakes.messages.shown().empty());
}

// The yearly item under SShowmnu26 opens a report only while Check1 is ticked, and ShownItem
// records which item was last shown.
TEST_F(MainScreenTest, PeriodShowItemsOpenOnlyWhileTheirBoxIsTicked) {
    const auto openYearly = [&] {
        return WhileModalShown<ReportWindow>([&] { window->Action("SShowmnu26")->trigger(); },
                                             [](ReportWindow& report) { report.close(); });
    };
    EXPECT_FALSE(openYearly());
    EXPECT_EQ(window->ShownItem(), ReportItem::None);
    QTest::mouseClick(Check1(), Qt::LeftButton);
    ASSERT_TRUE(Check1()->isChecked());
    EXPECT_TRUE(openYearly());
    EXPECT_EQ(window->ShownItem(), ReportItem::Ypred);
}

// The exit question comes from both the Filemnu3 action and the exit button. No leaves the window
// and the person untouched. Yes hides the window, shows the farewell once and restores the display
// mode.
TEST_F(MainScreenTest, TheExitQuestionAnsweredNoKeepsTheProgramAndYesEndsIt) {
    fakes.messages.Script(Answer::No);
    window->Action("Filemnu3")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Are You Sure To Exit ?"});
    EXPECT_EQ(fakes.farewell.shown, 0);
    EXPECT_EQ(Text1()->text(), "SURESH GUPTA"); // the person stays on the screen

    fakes.messages.Script(Answer::No);
    exitButton()->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Text1()->text(), "SURESH GUPTA");
    Text2()->setFocus(Qt::TabFocusReason); // leaving the name does not write EXIT again
    EXPECT_EQ(Text1()->text(), "SURESH GUPTA");

    fakes.messages.Script(Answer::Yes);
    exitButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(screen().ClosingChosen());
    EXPECT_EQ(fakes.farewell.shown, 1);
    EXPECT_EQ(fakes.displayMode.restored, 1);
}

// Ctrl+B and Ctrl+N jump between the date and name fields, and F1 opens the help book named Help.
TEST_F(MainScreenTest, CtrlKeysMoveTheFocusAndF1OpensHelp) {
    QTest::keyClick(Text1(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Text2());
    QTest::keyClick(Text2(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Text1());
    QTest::keyClick(Text1(), Qt::Key_F1);
    EXPECT_EQ(fakes.help.books, QStringList{"Help"});
}

// CheckN is called directly with no focus change, on text placed by setText, so no typing filter
// touches these inputs.
TEST_F(MainScreenTest, PastedControlCharactersAndLongNamesDoNotBreakTheCheck) {
    fakes.messages.Script(Answer::Cancel);
    // The tab and the 0x01 character count as special characters, so the Retry/Cancel question
    // appears and the scripted Cancel ends it.
    Text1()->setText(QString::fromUtf8("RAM\tKUMAR\x01"));
    screen().CheckN();
    EXPECT_EQ(fakes.messages.shown().front().text, "You have entered special character");
    fakes.messages.Clear();
    Text1()->setText(QString(120, QChar('Z')));
    fakes.messages.Script(Answer::No);
    // 120 letters Z counting 7 each give 120 x 7 = 840, and answering No keeps that total.
    screen().CheckN();
    EXPECT_EQ(screen().Current().luckyNumber, 840);
    // A name in Devanagari is counted in its Roman spelling (RAM, 7).
    Text1()->setText(QString::fromUtf8("राम"));
    screen().CheckN();
    EXPECT_EQ(screen().Current().luckyNumber, 7);
    EXPECT_EQ(screen().Current().nameOk, "RAM");
}

} // namespace
} // namespace ori9

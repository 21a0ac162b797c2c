// What a user hit on the main screen: reports for a person no longer on the screen, bad
// ranges, silent cuts and the same question asked again.
#include "main_screen_fixture.h"

#include "records/ui/save_record_window.h"
#include "reports/ui/report_window.h"

namespace ori9 {
namespace {

using MainScreenFaultsTest = MainScreenTest;

// Presses Preview as a user does; true when a report window opened (it is closed again).
bool PreviewOpensAReport(QPushButton* preview) {
    return WhileModalShown<ReportWindow>([&] { QTest::mouseClick(preview, Qt::LeftButton); },
                                         [](ReportWindow& report) { report.close(); });
}

TEST_F(MainScreenFaultsTest, ARefusedDateLeftTwiceGivesTheDateMessageNotTheOldPersonsReport) {
    TypeAndLeave(Text2(), "31/04/2000");
    EXPECT_EQ(fakes.messages.texts(),
              QStringList{"Please enter PROPER date of birth - dd/mm/yyyy"});
    EXPECT_EQ(Text4()->text(), ""); // the old person's numbers are gone with the old date
    EXPECT_EQ(Text5()->text(), "");
    Combo1()->setFocus(Qt::TabFocusReason); // leaving again: the same text is not asked about
    fakes.messages.Clear();

    EXPECT_FALSE(PreviewOpensAReport(previewButton()));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList{"Please enter PROPER date of birth - dd/mm/yyyy"});
    EXPECT_EQ(QApplication::focusWidget(), Text2());
}

TEST_F(MainScreenFaultsTest, AfterNewPreviewAsksForTheNameInsteadOfShowingLuckyNumberZero) {
    QTest::mouseClick(newButton(), Qt::LeftButton);
    EXPECT_FALSE(PreviewOpensAReport(previewButton()));
    EXPECT_EQ(fakes.messages.texts().front(), "Please Type Your Name");
    EXPECT_EQ(QApplication::focusWidget(), Text1());
}

TEST_F(MainScreenFaultsTest, ANameOfOnlySpacesIsRefusedWithAWordAndTheOldNumbersGo) {
    TypeAndLeave(Text1(), "   ");
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Please Type Your Name"});
    EXPECT_EQ(Text3()->text(), "");
    EXPECT_EQ(Text5()->text(), "");
    EXPECT_EQ(List1()->count(), 0);
    EXPECT_EQ(screen().Current().nameOk, " ");
}

TEST_F(MainScreenFaultsTest, ANameTypedOverAndNeverLeftIsCheckedBeforeTheReport) {
    Text1()->setFocus(Qt::MouseFocusReason);
    Text1()->clear();
    QTest::keyClicks(Text1(), "ram");
    QString caption;
    const bool opened = WhileModalShown<ReportWindow>(
        [&] { QTest::keyClick(Text1(), Qt::Key_V, Qt::ControlModifier); },
        [&](ReportWindow& report) {
            caption = report.windowTitle();
            report.close();
        });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(caption.endsWith(QString::fromUtf8(" \u2014 RAM, 19/03/1975")))
        << caption.toStdString();
    EXPECT_EQ(screen().Current().luckyNumber, 7);
}

TEST_F(MainScreenFaultsTest, AnEndYearBeforeTheStartYearIsRefusedOnTheScreen) {
    for (QComboBox* box : {Combo1(), Combo2(), Combo3(), Combo4()}) {
        EXPECT_FALSE(box->isEditable()) << box->objectName().toStdString(); // pick from the list
    }
    QTest::mouseClick(Check1(), Qt::LeftButton, {}, QPoint(6, Check1()->height() / 2));
    ASSERT_TRUE(Check1()->isChecked());
    Combo3()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Combo3(), "2020"); // typing selects an item of the list
    ASSERT_EQ(Combo3()->currentText(), "2020");
    EXPECT_FALSE(PreviewOpensAReport(previewButton()));
    EXPECT_EQ(fakes.messages.texts(),
              QStringList{"The ending year of the Yearly Predictions is before the starting year"});
    EXPECT_EQ(QApplication::focusWidget(), Combo3());
}

TEST_F(MainScreenFaultsTest, PickingAMonthByTypingShowsItsName) {
    Combo4()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Combo4(), "3");
    EXPECT_EQ(Combo4()->currentText(), "3");
    EXPECT_EQ(Text8()->text(), "March");
}

TEST_F(MainScreenFaultsTest, ANameLongerThanTheFieldIsCutAndAMessageSaysSo) {
    const QString cutMessage =
        "A name can be at most 120 characters long: the name was cut to its first 120 characters";
    Text1()->setFocus(Qt::MouseFocusReason);
    Text1()->clear();
    Text1()->insert(QString(130, QChar('Z'))); // what a paste puts in the field
    EXPECT_EQ(Text1()->text(), QString(120, QChar('Z')));
    EXPECT_EQ(fakes.messages.texts(), QStringList{cutMessage});

    // Typing on at the end: the key is refused with the same message.
    fakes.messages.Clear();
    QTest::keyClick(Text1(), Qt::Key_Y);
    EXPECT_EQ(Text1()->text(), QString(120, QChar('Z')));
    EXPECT_EQ(fakes.messages.texts(), QStringList{cutMessage});
}

TEST_F(MainScreenFaultsTest, ADateTypedAfterABadNameIsKeptAndTheQuestionComesAfterIt) {
    // The previous client, SURESH GUPTA 19/03/1975, is on the screen. A new name, Tab and
    // the date typed straight on, as a practitioner does.
    fakes.messages.Script(Answer::No); // keep the name
    Text1()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Text1(), Qt::Key_A, Qt::ControlModifier); // select the old name
    QTest::keyClicks(Text1(), "priya verma");                 // 31, a bad total
    QTest::keyClick(Text1(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Text2());
    EXPECT_TRUE(fakes.messages.shown().empty()); // nothing takes the keys typed next
    QTest::keyClicks(QApplication::focusWidget(), "15/08/1990");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    EXPECT_EQ(fakes.messages.texts(), QStringList{kBadNameQuestion});
    EXPECT_EQ(Text2()->text(), "15/08/1990");
    EXPECT_EQ(screen().Current().nameOk, "PRIYA VERMA");
    EXPECT_EQ(screen().Current().luckyNumber, 31);
    EXPECT_EQ(screen().Current().dateOfBirth, (Date{15, 8, 1990}));
    EXPECT_EQ(Text4()->text(), "6"); // 15 gives 6

    // Leaving the date again asks nothing more.
    fakes.messages.Clear();
    Text2()->setFocus(Qt::TabFocusReason);
    Combo1()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(fakes.messages.shown().empty());
}

TEST_F(MainScreenFaultsTest, ABadNameWithTheDateKeptIsAskedAboutWhenTheDateIsLeft) {
    fakes.messages.Script(Answer::Yes); // change the name
    TypeAndLeave(Text1(), "priya verma");
    EXPECT_TRUE(fakes.messages.shown().empty());
    QTest::keyClick(Text2(), Qt::Key_Tab); // the date stays as it was
    EXPECT_EQ(fakes.messages.texts(), QStringList{kBadNameQuestion});
    EXPECT_EQ(screen().Current().nameOk, " ");
    EXPECT_EQ(QApplication::focusWidget(), Text1());
}

TEST_F(MainScreenFaultsTest, TheBadTotalQuestionIsAskedOnceAndTheClickThatLeftTheNameStillTicks) {
    fakes.messages.Script(Answer::No); // keep the name
    TypeAndLeave(Text1(), "SURESHK");
    Combo1()->setFocus(Qt::TabFocusReason); // asked once the date field is left
    ASSERT_EQ(fakes.messages.texts(), QStringList{kBadNameQuestion});
    EXPECT_EQ(screen().Current().nameOk, "SURESHK");

    ASSERT_TRUE(PreviewOpensAReport(previewButton()));
    window->activateWindow(); // as the program does when a report closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Text1()->setFocus(Qt::OtherFocusReason); // closing a report leaves the focus in the name
    QTest::mouseClick(Check2(), Qt::LeftButton, {}, QPoint(6, Check2()->height() / 2));
    EXPECT_EQ(fakes.messages.texts(), QStringList{kBadNameQuestion});
    EXPECT_TRUE(Check2()->isChecked());

    // A changed name is a new question.
    fakes.messages.Clear();
    TypeAndLeave(Text1(), "MOHAN LAL"); // 29, also bad
    Combo1()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(fakes.messages.texts(), QStringList{kBadNameQuestion});
}

TEST_F(MainScreenFaultsTest, AfterYesToTheBadNameQuestionTheNameCanBeLeftOrChanged) {
    // New, a bad name, Tab, the date, Tab; Enter answers the question.
    QTest::keyClick(Text1(), Qt::Key_W, Qt::ControlModifier); // Ne&w
    ASSERT_EQ(QApplication::focusWidget(), Text1());
    QTest::keyClicks(Text1(), "Priya Verma"); // 31, a bad total
    QTest::keyClick(Text1(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Text2());
    fakes.messages.Script(Answer::Yes); // the user means to change the name
    QTest::keyClicks(Text2(), "23/08/1985");
    QTest::keyClick(Text2(), Qt::Key_Tab);
    ASSERT_EQ(fakes.messages.texts(), QStringList{kBadNameQuestion});
    ASSERT_EQ(QApplication::focusWidget(), Text1());

    // A click into the date leaves the name as it is: kept, and the date takes the focus.
    fakes.messages.Clear();
    QTest::mouseClick(Text2(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Text2());
    EXPECT_TRUE(fakes.messages.shown().empty());
    EXPECT_EQ(screen().Current().nameOk, "PRIYA VERMA");
    EXPECT_EQ(Text3()->text(), "31");

    // Save takes the name on the screen.
    const bool shown =
        WhileModalShown<SaveRecordWindow>([&] { QTest::mouseClick(saveButton(), Qt::LeftButton); },
                                          [&](SaveRecordWindow& save) { save.close(); });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fakes.messages.shown().empty()) << fakes.messages.texts().join("|").toStdString();
    window->activateWindow(); // as a desktop does when the dialog closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // Changing the name after another Yes: the new name is read, the question gone.
    QTest::keyClick(Text2(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), Text1());
    QTest::keyClicks(Text1(), "Mohan Lal"); // 29, bad too
    QTest::keyClick(Text1(), Qt::Key_Tab);
    fakes.messages.Script(Answer::Yes);
    QTest::keyClicks(Text2(), "23/08/1985");
    QTest::keyClick(Text2(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Text1());
    fakes.messages.Clear();
    QTest::keyClick(Text1(), Qt::Key_End);
    QTest::keyClick(Text1(), Qt::Key_Backspace); // MOHAN LA: 26, bad
    QTest::keyClicks(Text1(), "LL");             // MOHAN LALL: 32, good
    QTest::keyClick(Text1(), Qt::Key_Tab);
    EXPECT_TRUE(fakes.messages.shown().empty()) << fakes.messages.texts().join("|").toStdString();
    EXPECT_EQ(screen().Current().nameOk, "MOHAN LALL");
    EXPECT_EQ(QApplication::focusWidget(), Text2());
}

TEST_F(MainScreenFaultsTest, TabPassesTheReadOnlyNumbersBy) {
    Text2()->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        EXPECT_NE(now, Text3());
        EXPECT_NE(now, Text4());
    }
}

TEST_F(MainScreenFaultsTest, AReportListStartsWithNothingPicked) {
    // A list that takes the focus marks its first row, which is blank: the focus goes to
    // the Main Menu button instead, and no row is current.
    int currentRow = 0;
    qsizetype picked = -1;
    bool listHasTheFocus = true;
    WhileModalShown<ReportWindow>(
        [&] { QTest::mouseClick(previewButton(), Qt::LeftButton); },
        [&](ReportWindow& report) {
            QApplication::setActiveWindow(&report); // as a desktop does
            currentRow = Child<QListWidget>(report, "List1")->currentRow();
            picked = Child<QListWidget>(report, "List1")->selectedItems().size();
            listHasTheFocus = Child<QListWidget>(report, "List1")->hasFocus();
            report.close();
        });
    EXPECT_EQ(currentRow, -1);
    EXPECT_EQ(picked, 0);
    EXPECT_FALSE(listHasTheFocus);
}

TEST_F(MainScreenFaultsTest, TheHelpMenuNamesThisProgram) {
    EXPECT_EQ(window->Action("Helpmnu2")->text(), "&About ORI-9 Numerology");
}

} // namespace
} // namespace ori9

/*
 * Drives the number-matching window through its fields and keys, and checks its verdicts, its
 * suggestions, its working boxes and its messages. Each test opens a new window for a birth date
 * with Open. Type fills fields key by key, so the field's own key handling applies. The matching
 * runs from the button, from Ctrl+T, or on leaving the number field. The messages in fakes record
 * each box shown and give the answer a test scripts, so tests compare the exact texts in order.
 * Fields are found by object name: Text1 is the number, Text2 the date, Text3 the verdict and
 * Text4 the suggestion.
 */
#include "core/relationship.h"
#include "numbers/ui/number_matching_window.h"
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

using Answer = Messages::Answer;

// gtest builds a new fixture for each test, so every test has its own window and its own
// TestServices, and no recorded message carries over.
class NumberMatchingWindowTest : public ::testing::Test {
  protected:
    // The QApplication is made once for the whole suite, before any window exists.
    static void SetUpTestSuite() { EnsureQtApp(); }

    void Open(const QString& birthDate = "24/05/1980") {
        window =
            std::make_unique<NumberMatchingWindow>(fakes.services(), Language::English, birthDate);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QLineEdit* Field(const char* name) { return Child<QLineEdit>(*window, name); }
    // Clears the field, then types the text key by key. A lower-case letter typed this way comes
    // out as a capital, as the Tab test shows.
    void Type(const char* name, const QString& text) {
        Field(name)->setFocus();
        Field(name)->clear();
        QTest::keyClicks(Field(name), text);
    }
    void PressMatching() {
        QTest::mouseClick(Child<QPushButton>(*window, "matchingButton"), Qt::LeftButton);
    }
    QString Result() { return Field("Text3")->text(); }
    QLineEdit* Suggestion() { return Field("Text4"); }

    TestServices fakes;
    std::unique_ptr<NumberMatchingWindow> window;
};

TEST_F(NumberMatchingWindowTest, VerdictAndSuggestionOfTheBirthNumber) {
    // The day 24 gives birth number 6. 1234 totals 10 and reduces to 1, which is unfavourable, so
    // the suggestion lists 3, 6 and 9.
    Open("24/05/1980"); // birth number 6
    Type("Text1", "1234");
    PressMatching();
    EXPECT_EQ(Result().toStdString(), VerdictSentence(Verdict::Unfavourable, Language::English));
    EXPECT_TRUE(Suggestion()->isVisible());
    EXPECT_EQ(Suggestion()->text(), "Your Favourable Numbers Are 3, 6 & 9");
    Type("Text1", "302");
    Type("Text2", "05/05/1980");
    // Ctrl+T in the date field runs the matching as the button does. 302 totals 5, and 05/05 gives
    // birth number 5, a favourable pair that hides the suggestion.
    QTest::keyClick(Field("Text2"), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Result().toStdString(), VerdictSentence(Verdict::Favourable, Language::English));
    EXPECT_FALSE(Suggestion()->isVisible());
    EXPECT_TRUE(fakes.messages.shown().empty());
}

TEST_F(NumberMatchingWindowTest, LeavingTheNumberFieldRunsTheMatching) {
    Open("01/01/1980");
    Type("Text1", "88"); // typed letters are capitals; 88 reduces to 7
    // Leaving the field with Tab runs the matching. Birth number 1 makes 1 and 4 the suggested
    // numbers.
    QTest::keyClick(Field("Text1"), Qt::Key_Tab);
    EXPECT_FALSE(Result().isEmpty());
    EXPECT_EQ(Suggestion()->text(), "Your Favourable Numbers Are 1 & 4");
    Type("Text1", "dl 3c 4521");
    EXPECT_EQ(Field("Text1")->text(), "DL 3C 4521");
}

TEST_F(NumberMatchingWindowTest, HyphenAsksRetryOrCancel) {
    Open();
    Type("Text1", "12");
    PressMatching();
    // A first good result is kept, to show that a refused number leaves it as it was.
    const QString before = Result();
    ASSERT_FALSE(before.isEmpty());

    Type("Text1", "12-34");
    fakes.messages.Clear();
    // The next question gets the answer Retry. The message has two spaces before the bracket and
    // must match exactly.
    fakes.messages.Script(Answer::Retry);
    PressMatching();
    ASSERT_FALSE(fakes.messages.shown().empty());
    const auto& question = fakes.messages.shown().front();
    EXPECT_EQ(question.kind, "retry-cancel");
    EXPECT_EQ(question.text, "You have entered special character  [ - ]");
    EXPECT_EQ(question.title, "Invalid Number");
    EXPECT_EQ(fakes.messages.shown().size(), 1u);
    EXPECT_EQ(Field("Text1")->text(), "12-34") << "Retry keeps the number";
    EXPECT_EQ(QApplication::focusWidget(), Field("Text1"));
    EXPECT_EQ(Result(), before);

    fakes.messages.Clear();
    fakes.messages.Script(Answer::Cancel);
    // This time the answer is Cancel, and the matching is run with Ctrl+T from the number field.
    QTest::keyClick(Field("Text1"), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Field("Text1")->text(), "") << "Cancel empties the number";
    EXPECT_EQ(QApplication::focusWidget(), Field("Text1"));
    // The number is empty now, so the date step asks for a valid date as well.
    EXPECT_EQ(fakes.messages.texts(), QStringList({"You have entered special character  [ - ]",
                                                   "Please Enter Valid Date of Birth"}));
    EXPECT_EQ(Result(), before);
}

TEST_F(NumberMatchingWindowTest, AllZerosGiveNoVerdictAndKeepTheResult) {
    Open();
    Type("Text1", "1234");
    PressMatching();
    const QString before = Result();
    Type("Text1", "0000");
    PressMatching();
    EXPECT_EQ(Result(), before);
    EXPECT_FALSE(Suggestion()->isVisible());
    EXPECT_TRUE(fakes.messages.shown().empty());
}

TEST_F(NumberMatchingWindowTest, FailureMessagesAndTheirFocus) {
    struct Case {
        const char* number;
        const char* date;
        QStringList messages;
        const char* focus;
    };
    // 1/5/1980 is not in dd/mm/yyyy form. 31/04, 00/04 and 29/02/1900 have the form but name no
    // real day, since 1900 is not a leap year. The fields are set directly rather than typed. The
    // result stays empty because no matching ever succeeds in this window.
    const Case cases[] = {
        {"", "24/05/1980", {"Please Type Number", "Please Enter Valid Date of Birth"}, "Text1"},
        {"12", "1/5/1980", {"Please Enter Valid Date of Birth"}, "Text2"},
        {"12", "31/04/1980", {"Please enter PROPER date of birth - dd/mm/yyyy"}, "Text2"},
        {"12", "00/04/1980", {"Please enter PROPER date of birth - dd/mm/yyyy"}, "Text2"},
        {"12", "29/02/1900", {"Please enter PROPER date of birth - dd/mm/yyyy"}, "Text2"},
    };
    Open();
    for (const Case& c : cases) {
        Field("Text1")->setText(c.number);
        Field("Text2")->setText(c.date);
        fakes.messages.Clear();
        PressMatching();
        EXPECT_EQ(fakes.messages.texts(), c.messages) << c.number << " " << c.date;
        EXPECT_EQ(QApplication::focusWidget(), Field(c.focus)) << c.number << " " << c.date;
        EXPECT_TRUE(Result().isEmpty());
    }
}

TEST_F(NumberMatchingWindowTest, ShowsTheTotalTheReducedNumberAndTheBirthNumber) {
    // Worked: 1234 totals 10 and reduces to 1, and 88 totals 16 and reduces to 1 + 6 = 7. Each
    // birth number here is the sum of the day's digits: 24 gives 6, and 29 gives 11, then 2.
    const struct {
        const char* number;
        const char* date;
        const char* total;
        const char* reduced;
        const char* birth;
    } cases[] = {
        {"302", "05/05/1980", "5", "5", "5"},
        {"1234", "24/05/1980", "10", "1", "6"},
        {"88", "01/01/1980", "16", "7", "1"},
        {"dl 3c 4521", "29/12/1975", "25", "7", "2"}, // D4 L3 3 C3 4 5 2 1; 29 -> 2
    };
    Open();
    for (const auto& c : cases) {
        Type("Text1", c.number);
        Type("Text2", c.date);
        PressMatching();
        EXPECT_EQ(Field("totalBox")->text(), c.total) << c.number;
        EXPECT_EQ(Field("reducedBox")->text(), c.reduced) << c.number;
        EXPECT_EQ(Field("birthNumberBox")->text(), c.birth) << c.number;
        EXPECT_TRUE(Field("totalBox")->isVisible());
    }
    // Without a verdict the working stays that of the verdict still shown.
    Type("Text1", "000");
    PressMatching();
    EXPECT_EQ(Field("totalBox")->text(), "25");
    EXPECT_EQ(Field("reducedBox")->text(), "7");
    // Ctrl+R clears all three working boxes.
    QTest::keyClick(Field("Text1"), Qt::Key_R, Qt::ControlModifier);
    for (const char* box : {"totalBox", "reducedBox", "birthNumberBox"}) {
        EXPECT_EQ(Field(box)->text(), "") << box;
    }
    EXPECT_TRUE(fakes.messages.shown().empty());
}

// Reset clears the birth date given to Open as well as the number, and puts the type list back on
// Select Type.
TEST_F(NumberMatchingWindowTest, ResetEmptiesTheFieldsAndTheType) {
    Open();
    auto* type = Child<QComboBox>(*window, "Combo1");
    EXPECT_EQ(type->currentText(), "Select Type");
    type->setCurrentIndex(2);
    Type("Text1", "1234");
    PressMatching();
    QTest::keyClick(Field("Text1"), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Field("Text1")->text(), "");
    EXPECT_EQ(Field("Text2")->text(), "");
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(type->currentText(), "Select Type");
}

// Ctrl+D goes to the date, Ctrl+S to the type list and Ctrl+E back to the number. With 12 typed
// and a valid date, leaving the number field shows no message.
TEST_F(NumberMatchingWindowTest, CtrlKeysMoveTheFocus) {
    Open();
    Type("Text1", "12");
    QTest::keyClick(Field("Text1"), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Field("Text2"));
    QTest::keyClick(Field("Text2"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Child<QComboBox>(*window, "Combo1"));
    QTest::keyClick(Child<QComboBox>(*window, "Combo1"), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), Field("Text1"));
    EXPECT_TRUE(fakes.messages.shown().empty());
}

TEST_F(NumberMatchingWindowTest, LeavingTheEmptyNumberFieldAsksForItAndKeepsTheFocus) {
    // With the number empty, trying to leave by Ctrl+D asks first for the number and then for a
    // valid date. The focus stays in the number field.
    Open();
    Field("Text1")->setFocus();
    QTest::keyClick(Field("Text1"), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(fakes.messages.texts(),
              QStringList({"Please Type Number", "Please Enter Valid Date of Birth"}));
    EXPECT_EQ(QApplication::focusWidget(), Field("Text1"));
}

} // namespace
} // namespace ori9

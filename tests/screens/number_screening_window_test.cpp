/*
 * Checks the number-screening window. It takes a birth date and a typed list of numbers, one per
 * line, and ranks them in a table; each row shows the line's place, the number, its total, its
 * reduced number and its verdict. Open builds the window with a callback that reads m_language, so
 * a test picks the language before it opens the window. TypeList types the list, Click presses a
 * button with the mouse, and Row and Rows read the table back as text. Messages and print jobs are
 * recorded in fakes, so tests can check that good input shows no message and that printing records
 * a job.
 */
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include "core/message_texts.h"
#include "tools/ui/number_screening_window.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace ori9 {
namespace {

class NumberScreeningWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    // The window gets its language through the callback, which reads m_language as set here, so
    // this choice decides the verdict words.
    void Open(const QString& birthDate, Language language = Language::English) {
        m_language = language;
        window = std::make_unique<NumberScreeningWindow>(
            fakes.services(), [this] { return m_language; }, birthDate, m_letterhead);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Types the list line by line, pressing Enter between the lines.
    void TypeList(const QStringList& lines) {
        auto* edit = Child<QPlainTextEdit>(*window, "numbersEdit");
        edit->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                // Return goes only between lines, so the list never ends with an empty line.
                QTest::keyClick(edit, Qt::Key_Return);
            }
            QTest::keyClicks(edit, lines[i]);
        }
    }
    void Click(const char* button) {
        QPushButton* pressed = Child<QPushButton>(*window, button);
        QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());
    }
    QStringList Row(int row) {
        auto* table = Child<QTableWidget>(*window, "resultTable");
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            // A missing cell reads as empty, as in the total and reduced columns of a bad line.
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        }
        return cells;
    }
    int Rows() { return Child<QTableWidget>(*window, "resultTable")->rowCount(); }

    TestServices fakes;
    EmptyLetterhead m_letterhead;
    Language m_language = Language::English;
    std::unique_ptr<NumberScreeningWindow> window;
};

TEST_F(NumberScreeningWindowTest, RanksTheTypedListAndReportsTheBadLineOnItsOwnRow) {
    Open("24/05/1980"); // birth number 6: 3, 6, 9 favourable; 1, 8 not
    TypeList({"1234", "12#34", "12", "", "DL 3C 4521", "9", "A-12/B"});
    Click("screenButton");
    ASSERT_EQ(Rows(), 6);
    EXPECT_EQ(Row(0), (QStringList{"3", "12", "3", "3", "Favourable"}));
    EXPECT_EQ(Row(1), (QStringList{"6", "9", "9", "9", "Favourable"}));
    // A plot number with a hyphen and a slash: A 1 + 1 + 2 + B 2.
    EXPECT_EQ(Row(2), (QStringList{"7", "A-12/B", "6", "6", "Favourable"}));
    EXPECT_EQ(Row(3), (QStringList{"5", "DL 3C 4521", "25", "7", "Neutral"}));
    EXPECT_EQ(Row(4), (QStringList{"1", "1234", "10", "1", "Un-Favourable"}));
    // A bad line's message goes into its verdict cell instead of a message box, so no box is
    // shown.
    EXPECT_EQ(Row(5),
              (QStringList{"2", "12#34", "", "", "You have entered special character  [ # ]"}));
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    EXPECT_EQ(Child<QLabel>(*window, "summaryLabel")->text(),
              "3 favourable, 1 neutral, 1 un-favourable, 0 without verdict, 1 bad");
}

TEST_F(NumberScreeningWindowTest, VerdictsInHindi) {
    Open("24/05/1980", Language::Hindi);
    TypeList({"12", "1234"});
    Click("screenButton");
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(0)[4], QString::fromUtf8("शुभ"));
    EXPECT_EQ(Row(1)[4], QString::fromUtf8("अशुभ"));
}

TEST_F(NumberScreeningWindowTest, RefusesABadBirthDateAndAnEmptyList) {
    // An empty birth date stops the screening with the proper-date message and fills no rows.
    // After that, a valid date with the list emptied asks for a number.
    Open("");
    TypeList({"12"});
    Click("screenButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{messages::kProperBirthDate});
    EXPECT_EQ(Rows(), 0);

    fakes.messages.Clear();
    auto* birth = Child<QLineEdit>(*window, "Text1");
    birth->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(birth, "24/05/1980");
    Child<QPlainTextEdit>(*window, "numbersEdit")->clear();
    Click("screenButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{messages::kTypeNumber});
    Click("printButton"); // nothing screened: nothing printed
    EXPECT_TRUE(fakes.printouts.jobs.empty());
}

TEST_F(NumberScreeningWindowTest, PrintsTheRankedList) {
    Open("24/05/1980");
    TypeList({"1234", "12"});
    Click("screenButton");
    Click("previewButton");
    ASSERT_EQ(fakes.printouts.jobs.size(), 1u);
    std::vector<std::string> texts;
    for (const RecordedLine& line : fakes.printouts.jobs[0].pages()[0].lines) {
        texts.push_back(line.Text());
    }
    // The ranked order carries into the printout: the favourable 12 comes before the un-favourable
    // 1234.
    const auto favourable = std::find(texts.begin(), texts.end(), "12 3 3 Favourable");
    const auto unfavourable = std::find(texts.begin(), texts.end(), "1234 10 1 Un-Favourable");
    ASSERT_NE(favourable, texts.end());
    ASSERT_NE(unfavourable, texts.end());
    EXPECT_LT(favourable, unfavourable);
}

// A picture for the documentation, written to ORI9_SCREENSHOT_DIR when it is set.
TEST_F(NumberScreeningWindowTest, Screenshot) {
    Open("24/05/1980");
    TypeList({"9876543210", "MH 12 AB 1234", "98-7654", "9123456780", "DL 3C 4521", "12",
              "8888888888", "000"});
    Click("screenButton");
    // The short wait lets pending events run before the window is grabbed.
    QTest::qWait(50);
    const QImage image = window->grab().toImage();
    EXPECT_FALSE(image.isNull());
    const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(folder).filePath("number-screening.png")));
    }
}

TEST_F(NumberScreeningWindowTest, CtrlMAndEscGoBackToTheMainScreen) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_M, Qt::ControlModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
        // Each round opens a new window in place of the last one, and the key must hide it.
        Open("24/05/1980");
        QWidget* field = Child<QPlainTextEdit>(*window, "numbersEdit");
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, key, modifiers);
        EXPECT_FALSE(window->isVisible()) << key;
    }
}

} // namespace
} // namespace ori9

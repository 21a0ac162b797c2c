/*
 * Tests three chart windows: the letter-value chart, the relationship chart and the bad-numbers
 * chart. Each test builds a chart after EnsureQtApp, reads its table cells or accessors, and
 * drives it by clicking captioned buttons or sending key sequences to the active window. The
 * relationship tests compare every cell with Relationship, so the chart and that function must
 * stay in step. The bad-numbers fixture writes small characteristics files into a temporary folder
 * and gives the chart a callback that reads m_language on each call, so a test can switch the
 * language between choices.
 */
#include "charts/ui/bad_numbers_chart.h"
#include "charts/ui/letter_value_chart.h"
#include "charts/ui/relationship_chart.h"
#include "core/relationship.h"
#include "support/qt_app.h"
#include "codecs/bhasha.h"
#include "texts/data_folder.h"

#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

namespace ori9 {
namespace {

// Returns the first descendant push button whose text equals the caption exactly, mnemonic
// ampersand included, so callers pass "&Main Menu" rather than "Main Menu". With no match it
// returns null, which each caller asserts against before clicking.
QPushButton* ButtonNamed(QWidget& screen, const QString& caption) {
    for (auto* button : screen.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

// Shows a chart as the active window and presses keys on it, as a user does.
void PressKeys(QWidget& chart, const char* keys) {
    chart.show();
    chart.activateWindow();
    // Qt shortcuts with the default window context fire only in the active window, so keys sent
    // earlier would not trigger them. A failed ASSERT here returns from this helper only, and the
    // calling test then goes on to its own visibility check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chart));
    // QKeySequence parses text such as "Ctrl+M", and keySequence sends each combination in it to
    // the chart in turn.
    QTest::keySequence(&chart, QKeySequence(QString::fromLatin1(keys)));
}

// A cell that was never filled has no item, so this returns an empty string instead of
// dereferencing null. The letter loop and NumbersIn then treat that cell as blank.
QString Cell(const QTableWidget* chart, int row, int column) {
    const QTableWidgetItem* item = chart->item(row, column);
    return item ? item->text() : QString();
}

// ---- Letter-value chart ----

TEST(LetterValueChart, ShowsExactlyTheLetterTable) {
    EnsureQtApp();
    LetterValueChart chart;
    EXPECT_EQ(chart.windowTitle(), "Calculation of Name Number");

    // The chart is two bands of 13 letters: a row of letters above a row of values.
    QString letters;
    QString values;
    // Band 0 reads rows 0 and 1, and band 1 reads rows 2 and 3. Each row is read left to right, so
    // the 26 letters and their values come out in the same order.
    for (int band = 0; band < 2; ++band) {
        for (int column = 0; column < chart.Chart()->columnCount(); ++column) {
            letters += Cell(chart.Chart(), 2 * band, column);
            values += Cell(chart.Chart(), 2 * band + 1, column);
        }
    }
    EXPECT_EQ(letters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Each value is one digit, so the 26-character string pairs position for position with the
    // alphabet above.
    EXPECT_EQ(values, "12345835112345781234666517");
}

// Every case opens a fresh chart, so a chart closed by one trigger cannot affect the next. Check
// Name, by button or Ctrl+C, must emit checkNameRequested once and end the dialog accepted. Menu
// Main, by button or Ctrl+M, must emit nothing and end it rejected. Every case must leave the
// chart hidden.
TEST(LetterValueChart, CheckNameAsksForTheMainScreenAndMenuMainOnlyCloses) {
    EnsureQtApp();
    const struct {
        const char* how;
        bool viaShortcut;
        const char* trigger; // button caption or key sequence
        bool asksForMainScreen;
        int result;
    } cases[] = {
        {"button Check Name", false, "&Check Name", true, QDialog::Accepted},
        {"Ctrl+C", true, "Ctrl+C", true, QDialog::Accepted},
        {"button Menu Main", false, "&Menu Main", false, QDialog::Rejected},
        {"Ctrl+M", true, "Ctrl+M", false, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        LetterValueChart chart;
        // Shown before the trigger, so the final isVisible check proves the trigger hid the chart
        // and not that it was never shown.
        chart.show();
        int requests = 0;
        QObject::connect(&chart, &LetterValueChart::checkNameRequested, [&] { ++requests; });
        if (c.viaShortcut) {
            PressKeys(chart, c.trigger);
        } else {
            QPushButton* button = ButtonNamed(chart, QString::fromLatin1(c.trigger));
            // A failed assertion ends the whole test here, so the cases after a missing button are
            // not run.
            ASSERT_NE(button, nullptr) << c.how;
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_EQ(requests, c.asksForMainScreen ? 1 : 0) << c.how;
        EXPECT_EQ(chart.result(), c.result) << c.how;
        EXPECT_FALSE(chart.isVisible()) << c.how;
    }
}

// ---- Relationship chart ----

QStringList NumbersIn(const QString& cell) {
    return cell.isEmpty() ? QStringList() : cell.split(QStringLiteral(", "));
}

// Checks all 81 pairs. For each birth number's row, each number 1 to 9 must be listed in the
// column of the verdict Relationship returns, and in neither other column. Column 0 holds the
// birth number itself, so the verdict columns start at 1, which is why column + 1 is read.
TEST(RelationshipChart, EveryCellAgreesWithTheRelationshipTable) {
    EnsureQtApp();
    RelationshipChart chart;
    EXPECT_EQ(chart.windowTitle(), "Relationship Chart");
    const QTableWidget* table = chart.Chart();
    ASSERT_EQ(table->rowCount(), 9);
    const Verdict columns[] = {Verdict::Favourable, Verdict::Unfavourable, Verdict::Neutral};
    for (int birth = 1; birth <= 9; ++birth) {
        const int row = birth - 1;
        EXPECT_EQ(Cell(table, row, 0), QString::number(birth));
        for (int number = 1; number <= 9; ++number) {
            // The number stands in exactly one column: the one of its verdict.
            for (int column = 0; column < 3; ++column) {
                const bool listed =
                    NumbersIn(Cell(table, row, column + 1)).contains(QString::number(number));
                // Example from the printed rows: row 1 lists 4 as favourable. So Relationship(1,
                // 4) must be Favourable, and 4 must be absent from the other two cells of that
                // row.
                EXPECT_EQ(listed, Relationship(birth, number) == columns[column])
                    << "birth " << birth << ", number " << number << ", column " << column;
            }
        }
    }
}

// Compares whole cell strings, so it also checks the ascending order and the ", " separator, which
// the split-based test above cannot see. Rows 1, 5 and 9 are the first row, a middle row and the
// last row.
TEST(RelationshipChart, RowsReadAsTheTablePrintsThem) {
    EnsureQtApp();
    RelationshipChart chart;
    const struct {
        int birth;
        const char *favourable, *unfavourable, *neutral;
    } rows[] = {{1, "1, 4, 8", "6, 7", "2, 3, 5, 9"},
                {5, "3, 5, 9", "2, 4", "1, 6, 7, 8"},
                {9, "2, 3, 6, 9", "7", "1, 4, 5, 8"}};
    for (const auto& r : rows) {
        EXPECT_EQ(Cell(chart.Chart(), r.birth - 1, 1), r.favourable) << r.birth;
        EXPECT_EQ(Cell(chart.Chart(), r.birth - 1, 2), r.unfavourable) << r.birth;
        EXPECT_EQ(Cell(chart.Chart(), r.birth - 1, 3), r.neutral) << r.birth;
    }
}

// Two charts are used because the first is hidden after its button press and would no longer take
// keys.
TEST(RelationshipChart, MainMenuAndCtrlMClose) {
    EnsureQtApp();
    RelationshipChart byButton;
    byButton.show();
    ASSERT_NE(ButtonNamed(byButton, "&Main Menu"), nullptr);
    QTest::mouseClick(ButtonNamed(byButton, "&Main Menu"), Qt::LeftButton);
    EXPECT_FALSE(byButton.isVisible());

    RelationshipChart byKey;
    PressKeys(byKey, "Ctrl+M"); // one Ctrl+M only: a second registration makes Qt fire neither
    EXPECT_FALSE(byKey.isVisible());
}

// ---- Bad-numbers chart ----

// One line of a characteristics file: the key padded to 6 columns, one unread column,
// then the text.
std::string CharacteristicsLine(std::string key, std::string_view text) {
    key.resize(6, ' ');
    return key + " " + std::string(text) + "\r\n";
}

// Written to the Hindi file through EncodeBhasha and expected back as UTF-8, so the tests check
// that the chart decodes that file's encoding.
const char* const kHindiFor11 = "साहसी और जिद्दी";

// A data folder with small characteristics files in both languages.
class BadNumbersChartTest : public ::testing::Test {
  protected:
    // The English file holds two 11LKY lines, to check that all lines of a key are shown in file
    // order. It also holds a 111LKY line that must not count as 11LKY, a 2BNO line of another
    // kind, and lines for 12LKY, 98LKY and 99LKY. The Hindi file holds only 11LKY. A fatal failure
    // here makes gtest skip the test body.
    void SetUp() override {
        EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
        WriteFile("Sle.txt", CharacteristicsLine("11LKY", "Quick mind, sudden changes.") +
                                 CharacteristicsLine("12LKY", "Sacrifice for others.") +
                                 CharacteristicsLine("11LKY", "Patience brings reward.") +
                                 CharacteristicsLine("111LKY", "Not the key of 11.") +
                                 CharacteristicsLine("2BNO", "A birth-number text.") +
                                 CharacteristicsLine("98LKY", "Struggle before success.") +
                                 CharacteristicsLine("99LKY", "Quarrels and obstacles."));
        const BhashaEncoded hindi = EncodeBhasha(kHindiFor11);
        ASSERT_TRUE(hindi.ok()) << hindi.error;
        WriteFile("SLh.txt", CharacteristicsLine("11LKY", hindi.bytes));
    }

    // Binary mode keeps each "\r\n" as written; in text mode on Windows the "\n" would be expanded
    // to "\r\n" again. The stream is a temporary, so it is flushed and closed at the end of the
    // statement, before any chart reads the file.
    void WriteFile(const char* name, const std::string& content) {
        std::ofstream(m_dir.filePath(QString::fromLatin1(name)).toStdString(), std::ios::binary)
            << content;
    }

    DataFolder Data() const { return DataFolder(m_dir.path().toStdString()); }

    // Deleted together with its files when the fixture is destroyed, which happens after the test
    // body's chart has gone.
    QTemporaryDir m_dir;
    Language m_language = Language::English;
    // Reads m_language at each call instead of copying it, so a test can switch the language after
    // building the chart and have the next choice use it. It captures this, so it must not be
    // called after the fixture ends.
    std::function<Language()> m_mainScreenLanguage = [this] { return m_language; };
};

// Twenty-seven numbers, ascending from 11 to 134.
TEST_F(BadNumbersChartTest, ListsTheTwentySevenBadNumbersInOrder) {
    const DataFolder data = Data();
    BadNumbersChart chart(data, m_mainScreenLanguage);
    EXPECT_EQ(chart.windowTitle(), "Bad Numbers Chart");
    EXPECT_EQ(chart.ListedNumbers(),
              QStringList({"11", "12", "16", "17", "18", "26",  "29",  "31",  "35",
                           "43", "44", "47", "49", "52", "53",  "62",  "68",  "71",
                           "72", "75", "80", "89", "98", "107", "116", "125", "134"}));
}

// No number is chosen here. Construction selects 11, the first listed number, and shows both 11LKY
// lines from Sle.txt in file order but not the 111LKY line.
TEST_F(BadNumbersChartTest, OpensOnElevenInBoldTimesTenPoints) {
    const DataFolder data = Data();
    BadNumbersChart chart(data, m_mainScreenLanguage);
    EXPECT_EQ(chart.ChosenNumber(), 11);
    EXPECT_EQ(chart.CurrentKey(), "11LKY");
    EXPECT_EQ(chart.ShownTexts(),
              QStringList({"Quick mind, sudden changes.", "Patience brings reward."}));
    // Times New Roman, or its metric twin where Times is not installed.
    const QString family = chart.TextListFont().families().value(0);
    EXPECT_TRUE(family == "Times New Roman" || family == "Liberation Serif")
        << family.toStdString();
    EXPECT_EQ(chart.TextListFont().pointSize(), 10);
    EXPECT_TRUE(chart.TextListFont().bold());
}

// One chart serves all cases, so each choice must replace the texts of the one before. 134 and
// 107, whose digits add up to 8, share key 98LKY with 98. Key 16LKY has no lines filed, which
// gives an empty list rather than a message.
TEST_F(BadNumbersChartTest, ChoosingANumberShowsTheTextsOfItsKey) {
    const DataFolder data = Data();
    BadNumbersChart chart(data, m_mainScreenLanguage);
    const struct {
        int chosen;
        const char* key;
        QStringList texts;
    } cases[] = {
        {134, "98LKY", {"Struggle before success."}}, // the totals above 100 reduce to 8
        {107, "98LKY", {"Struggle before success."}},
        {98, "98LKY", {"Struggle before success."}},
        {12, "12LKY", {"Sacrifice for others."}},
        {16, "16LKY", {}}, // no texts filed under the key
        {11, "11LKY", {"Quick mind, sudden changes.", "Patience brings reward."}},
    };
    for (const auto& c : cases) {
        chart.ChooseNumber(c.chosen);
        EXPECT_EQ(chart.ChosenNumber(), c.chosen);
        EXPECT_EQ(chart.CurrentKey(), c.key) << c.chosen;
        EXPECT_EQ(chart.ShownTexts(), c.texts) << c.chosen;
    }
    // 11 is the last case above, so this checks that the last valid choice stays in place.
    chart.ChooseNumber(13); // not a bad number: nothing changes
    EXPECT_EQ(chart.ChosenNumber(), 11);
}

// The language is set before construction, so the chart's first read already goes to SLh.txt and
// picks the Devanagari font at 14 points.
TEST_F(BadNumbersChartTest, HindiReadsTheHindiFileInDevanagariFourteenPoints) {
    const DataFolder data = Data();
    m_language = Language::Hindi;
    BadNumbersChart chart(data, m_mainScreenLanguage);
    EXPECT_EQ(chart.ShownTexts(), QStringList({QString::fromUtf8(kHindiFor11)}));
    EXPECT_EQ(chart.TextListFont().families().value(0), "Noto Sans Devanagari");
    EXPECT_EQ(chart.TextListFont().pointSize(), 14);
    EXPECT_TRUE(chart.TextListFont().bold());
}

// The language changes only after construction, and the chart reads it on each ChooseNumber. 98 in
// Hindi gives an empty list, with no fallback to the English file. The font size follows the
// language in both directions.
TEST_F(BadNumbersChartTest, ReadsTheMainScreensLanguageAtEveryChoice) {
    const DataFolder data = Data();
    BadNumbersChart chart(data, m_mainScreenLanguage);
    m_language = Language::Hindi;
    chart.ChooseNumber(98);
    EXPECT_EQ(chart.ShownTexts(), QStringList()); // the Hindi file has no 98LKY
    chart.ChooseNumber(11);
    EXPECT_EQ(chart.ShownTexts(), QStringList({QString::fromUtf8(kHindiFor11)}));
    EXPECT_EQ(chart.TextListFont().pointSize(), 14);

    m_language = Language::English;
    chart.ChooseNumber(11); // choosing the same number again reads again
    EXPECT_EQ(chart.ShownTexts().value(0), "Quick mind, sudden changes.");
    EXPECT_EQ(chart.TextListFont().pointSize(), 10);
}

// Uses its own empty folder, so neither file exists. Each language must show a single line that
// says the file could not be found and names the file. Choosing 134 afterwards must still show
// exactly one line.
TEST_F(BadNumbersChartTest, AMissingFileShowsOneLineSayingSo) {
    QTemporaryDir empty;
    const DataFolder data(empty.path().toStdString());
    for (const auto& [language, file] :
         {std::pair{Language::English, "Sle.txt"}, std::pair{Language::Hindi, "SLh.txt"}}) {
        m_language = language;
        BadNumbersChart chart(data, m_mainScreenLanguage);
        ASSERT_EQ(chart.ShownTexts().size(), 1) << file;
        EXPECT_TRUE(chart.ShownTexts()[0].contains("could not be found")) << file;
        EXPECT_TRUE(chart.ShownTexts()[0].contains(file)) << file;
        chart.ChooseNumber(134);
        EXPECT_EQ(chart.ShownTexts().size(), 1) << file;
    }
}

// Two charts again, since the first is hidden by its button press.
TEST_F(BadNumbersChartTest, MainMenuAndCtrlMClose) {
    const DataFolder data = Data();
    BadNumbersChart byButton(data, m_mainScreenLanguage);
    byButton.show();
    ASSERT_NE(ButtonNamed(byButton, "&Main Menu"), nullptr);
    QTest::mouseClick(ButtonNamed(byButton, "&Main Menu"), Qt::LeftButton);
    EXPECT_FALSE(byButton.isVisible());

    BadNumbersChart byKey(data, m_mainScreenLanguage);
    PressKeys(byKey, "Ctrl+M");
    EXPECT_FALSE(byKey.isVisible());
}

} // namespace
} // namespace ori9

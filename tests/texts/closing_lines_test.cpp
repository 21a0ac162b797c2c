/*
 * Checks the closing lines written from a tab-separated table of favourable days, colours and gems
 * per key. ParseClosingTable turns the text into rows keyed by number plus a list of problems.
 * EnglishClosingLine, HindiClosingLine and ClosingLines write one row's sentences, and
 * InsertClosingLines puts one language's lines into the matching section of a source text. A row
 * is kept only when it passes every check, so the tests look at the kept rows and the problem
 * count together.
 */
#include "texts/closing_lines.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(ClosingLines, WriteTheSameValuesInBothLanguages) {
    // A row is key, days, colours, gems and an optional closing sentence, split by tabs; a line
    // starting with # is skipped without a problem. Row 23's fifth field ends the English line
    // only.
    const ClosingTable table = ParseClosingTable("# comment\n"
                                                 "23\tWednesday, Thursday\tlight green, grey\t"
                                                 "emerald\tAim high.\n"
                                                 "21\tThursday\tyellow\tyellow sapphire, topaz\n");
    ASSERT_TRUE(table.problems.empty());
    ASSERT_EQ(table.rows.size(), 2u);
    // Two days or colours are joined with "and", two gems with "or". In the Hindi, two days or
    // colours take the plural हैं, while a single gem or gems joined by या keep है. Each line
    // starts with a blank, the mark the reading tests use for an emphasis line.
    EXPECT_EQ(
        EnglishClosingLine(table.rows.at(23)),
        " Favourable for this name: Wednesday and Thursday, light green and grey, the emerald. "
        "Aim high.");
    EXPECT_EQ(HindiClosingLine(table.rows.at(23)),
              " इस नाम के लिए शुभ दिन बुधवार और गुरुवार हैं; शुभ रंग हल्का हरा और स्लेटी हैं; शुभ रत्न "
              "पन्ना है।");
    EXPECT_EQ(EnglishClosingLine(table.rows.at(21)),
              " Favourable for this name: Thursday, yellow, yellow sapphire or topaz.");
    EXPECT_EQ(HindiClosingLine(table.rows.at(21)),
              " इस नाम के लिए शुभ दिन गुरुवार है; शुभ रंग पीला है; शुभ रत्न पुखराज या सुनैला है।");
}

// A gem to be worn only after trial and advice is never named without that caution, and
// every reading says that the birth number's days, colours and gems come first.
TEST(ClosingLines, CautionTheCarefulGemsAndSayWhatComesFirst) {
    const ClosingTable table = ParseClosingTable("13\tSunday, Saturday\tgrey\thessonite\n"
                                                 "14\tWednesday, Friday\tlight green\temerald\n");
    ASSERT_TRUE(table.problems.empty());
    const struct {
        int key;
        Language language;
        std::vector<std::string> after; // the lines after the closing line
    } cases[] = {
        {13,
         Language::English,
         {" Wear the hessonite only after a fair trial and trusted advice.",
          "Where these differ from those of your birth number, the birth number's days, colours "
          "and gems count first."}},
        {13,
         Language::Hindi,
         {" गोमेद परख और किसी जानकार की सलाह के बाद ही पहनें।",
          "जन्मांक के दिन, रंग और रत्न इनसे अलग हों, तो जन्मांक वाले पहले माने जाते हैं।"}},
        {14,
         Language::English,
         {"Where these differ from those of your birth number, the birth number's days, colours "
          "and gems count first."}},
    };
    // Key 13's hessonite brings a caution line before the birth-number line in both languages; key
    // 14's emerald brings none, so only the birth-number line follows.
    for (const auto& c : cases) {
        const std::vector<std::string> lines = ClosingLines(table.rows.at(c.key), c.language);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.after) << c.key;
    }
}

TEST(ClosingLines, RejectWordsOutsideTheGlossaryAndRepeatedKeys) {
    // Five rows give four problems and one kept row. The faults on show are a colour and a day
    // spelt outside the glossary, a row without gems, and key 13 given twice.
    const ClosingTable table = ParseClosingTable("10\tSunday\tbrown\truby\n"
                                                 "11\tSun day\tgold\truby\n"
                                                 "12\tSunday\tgold\n"
                                                 "13\tSunday\tgold\truby\n"
                                                 "13\tMonday\twhite\tpearl\n");
    EXPECT_EQ(table.problems.size(), 4u);
    EXPECT_EQ(table.rows.size(), 1u);
}

// A day is refused when its planet number (Sunday 1, Monday 2, Tuesday 9, Wednesday 5,
// Thursday 3, Friday 6, Saturday 8) is unfavourable to the root of the key.
TEST(ClosingLines, RefuseADayUnfavourableToTheRootOfTheKey) {
    struct Case {
        const char* row;
        bool accepted;
    };
    // The root is the digit sum taken down to one digit. For example, 46 → 10 → 1, so Friday (6)
    // is refused and Saturday (8) kept; 58 → 13 → 4 and 99 → 18 → 9.
    const Case cases[] = {
        {"46\tSunday, Friday\tgold\truby\n", false},       // 6 is unfavourable to 1
        {"46\tSunday, Saturday\tgold\truby\n", true},      // 1 and 8 are favourable to 1
        {"48\tSaturday\tyellow\ttopaz\n", false},          // 8 is unfavourable to 3
        {"77\tMonday\twhite\temerald\n", false},           // 2 is unfavourable to 5
        {"79\tTuesday\tred\tcat's eye\n", false},          // 9 is unfavourable to 7
        {"25\tSunday\twhite\tcat's eye\n", false},         // 1 is unfavourable to 7
        {"25\tWednesday\twhite\tcat's eye\n", true},       // 5 is neutral to 7
        {"58\tWednesday\tgrey\thessonite\n", false},       // 5 is unfavourable to 4
        {"51\tSunday\tgold\tdiamond\n", false},            // 1 is unfavourable to 6
        {"99\tTuesday, Thursday\tred\tred coral\n", true}, // 9 and 3 are favourable to 9
    };
    for (const Case& c : cases) {
        const ClosingTable table = ParseClosingTable(c.row);
        EXPECT_EQ(table.rows.size(), c.accepted ? 1u : 0u) << c.row;
        // A refused row leaves no row and at least one problem; an accepted one leaves one row and
        // none.
        EXPECT_EQ(table.problems.empty(), c.accepted) << c.row;
    }
}

TEST(ClosingLines, GoAtTheEndOfTheirSectionAndMissingSectionsAreReported) {
    const ClosingTable table = ParseClosingTable("23\tWednesday\tgrey\temerald\n"
                                                 "24\tFriday\tpink\tdiamond\n");
    // Only LKY23H, the Hindi section for row 23, receives lines, placed just before its closing
    // key line, and LKY23E is left as it was. Row 24 has no LKY24H section in the source, which
    // gives the one problem naming that key.
    const ClosingInsertion inserted = InsertClosingLines(
        "LKY23H\nपहली पंक्ति\nLKY23H\n\nLKY23E\nx\nLKY23E\n", table, Language::Hindi);
    EXPECT_EQ(inserted.source, "LKY23H\nपहली पंक्ति\n"
                               " इस नाम के लिए शुभ दिन बुधवार है; शुभ रंग स्लेटी है; शुभ रत्न पन्ना "
                               "है।\n"
                               "जन्मांक के दिन, रंग और रत्न इनसे अलग हों, तो जन्मांक वाले पहले माने "
                               "जाते हैं।\n"
                               "LKY23H\n\nLKY23E\nx\nLKY23E\n");
    ASSERT_EQ(inserted.problems.size(), 1u);
    EXPECT_NE(inserted.problems[0].find("LKY24H"), std::string::npos);
}

} // namespace
} // namespace ori9

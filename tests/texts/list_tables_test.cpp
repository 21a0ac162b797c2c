/*
 * Checks two tab-separated tables and the insertion of their lines into sectioned text.
 * Birth-number luck rows give one English and one Hindi sentence each, and share-sector rows give
 * an English and a Hindi name per number. InsertSectionLines then puts lines keyed by section into
 * a source. Parsing collects problems in a list, so each test looks at that list as well as the
 * rows.
 */
#include "texts/list_tables.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(BirthNumberLuckTable, WritesOneLineForEachLanguageFromTheSameRow) {
    // A row is birth number, colours, gems and an optional care word; "careful" adds the advice
    // sentence in both languages.
    const BirthNumberLuckTable table =
        ParseBirthNumberLuckTable("# comment\n"
                                  "1\tgold, orange, yellow\truby\n"
                                  "2\twhite\tpearl, moonstone\n"
                                  "8\tdark blue, black\tblue sapphire\tcareful\n");
    ASSERT_TRUE(table.problems.empty());
    struct Case {
        int birth;
        const char* english;
        const char* hindi;
    };
    // One gem is written as "the ruby" under "Lucky gem:", and two are joined by "or" under "Lucky
    // gems:". Hindi uses हैं after two or more colours and है after one.
    const Case cases[] = {
        {1, "Lucky colours: gold, orange and yellow. Lucky gem: the ruby.",
         "शुभ रंग सुनहरा, नारंगी और पीला हैं; शुभ रत्न माणिक्य है।"},
        {2, "Lucky colours: white. Lucky gems: the pearl or moonstone.",
         "शुभ रंग सफ़ेद है; शुभ रत्न मोती या चंद्रकांत मणि है।"},
        {8,
         "Lucky colours: dark blue and black. Lucky gem: blue sapphire. Wear it only after a "
         "fair trial and trusted advice.",
         "शुभ रंग गहरा नीला और काला हैं; शुभ रत्न नीलम है। रत्न परख और किसी जानकार की सलाह के "
         "बाद ही पहनें।"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(table.rows.contains(c.birth)) << c.birth;
        EXPECT_EQ(EnglishLuckLine(table.rows.at(c.birth)), c.english);
        EXPECT_EQ(HindiLuckLine(table.rows.at(c.birth)), c.hindi);
    }
    // Lines are keyed by section: birth number 2 in Hindi lands under GN22H as a one-line list.
    EXPECT_EQ(LuckLinesByKey(table, Language::Hindi).at("GN22H"),
              std::vector<std::string>{cases[1].hindi});
}

TEST(BirthNumberLuckTable, RefusesRowsItCannotWriteInBothLanguages) {
    const char* rows[] = {
        "0\tgold\truby\n",               // no birth number 0
        "10\tgold\truby\n",              // nor 10
        "3\tturquoise\truby\n",          // a colour outside the glossary
        "3\tgold\tjade\n",               // a gem outside the glossary
        "3\tgold\n",                     // no gems
        "3\tgold\truby\tmaybe\n",        // an unknown care word
        "3\tgold\truby\n3\tred\truby\n", // the same number twice
    };
    for (const char* row : rows) {
        EXPECT_FALSE(ParseBirthNumberLuckTable(row).problems.empty()) << row;
    }
}

TEST(ShareSectorTable, KeepsTheOrderOfEachNumberAndNeedsBothLanguages) {
    const ShareSectorTable table = ParseShareSectorTable("1\tSteel\tइस्पात\n"
                                                         "2\tSilver\tचाँदी\n"
                                                         "1\tCement\tसीमेंट\n");
    ASSERT_TRUE(table.problems.empty());
    EXPECT_EQ(SectorLinesByKey(table, Language::English).at("NO_1E"),
              (std::vector<std::string>{"Steel", "Cement"}));
    EXPECT_EQ(SectorLinesByKey(table, Language::Hindi).at("NO_1H"),
              (std::vector<std::string>{"इस्पात", "सीमेंट"}));
    // Each of these gives exactly one problem: no Hindi field, an empty Hindi field, a key that is
    // not a number, and the number 12.
    for (const char* row : {"1\tSteel\n", "1\tSteel\t\n", "x\tSteel\tइस्पात\n", "12\ta\tb\n"}) {
        EXPECT_EQ(ParseShareSectorTable(row).problems.size(), 1u) << row;
    }
}

TEST(SectionLines, GoAtTheStartOrTheEndOfTheirSectionOnly) {
    const std::map<std::string, std::vector<std::string>> lines = {{"NO_1E", {"a", "b"}},
                                                                   {"NO_2E", {"c"}}};
    const std::string source = "NO_1E\nx\nNO_1E\n\nNO_2E\ny\nNO_2E\n";
    // With true, the lines go right after the opening key line; with false, right before the
    // closing one. A key with no section in the source is reported by name.
    EXPECT_EQ(InsertSectionLines(source, lines, true).source,
              "NO_1E\na\nb\nx\nNO_1E\n\nNO_2E\nc\ny\nNO_2E\n");
    EXPECT_EQ(InsertSectionLines(source, lines, false).source,
              "NO_1E\nx\na\nb\nNO_1E\n\nNO_2E\ny\nc\nNO_2E\n");
    const SectionInsertion missing = InsertSectionLines("NO_1E\nx\nNO_1E\n", lines, true);
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems[0].find("NO_2E"), std::string::npos);
}

} // namespace
} // namespace ori9

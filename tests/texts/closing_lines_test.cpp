#include "texts/closing_lines.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(ClosingLines, WriteTheSameValuesInBothLanguages) {
    const ClosingTable table = ParseClosingTable("# comment\n"
                                                 "23\tWednesday, Thursday\tlight green, grey\t"
                                                 "emerald\tAim high.\n"
                                                 "21\tThursday\tyellow\tyellow sapphire, topaz\n");
    ASSERT_TRUE(table.problems.empty());
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(EnglishClosingLine(table.rows.at(23)),
              " Favourable: Wednesday and Thursday, light green and grey, the emerald. Aim high.");
    EXPECT_EQ(HindiClosingLine(table.rows.at(23)),
              " शुभ दिन बुधवार और गुरुवार हैं, शुभ रंग हल्का हरा और स्लेटी हैं और शुभ रत्न पन्ना है।");
    EXPECT_EQ(EnglishClosingLine(table.rows.at(21)),
              " Favourable: Thursday, yellow, yellow sapphire or topaz.");
    EXPECT_EQ(HindiClosingLine(table.rows.at(21)),
              " शुभ दिन गुरुवार है, शुभ रंग पीला है और शुभ रत्न पुखराज या सुनैला है।");
}

TEST(ClosingLines, RejectWordsOutsideTheGlossaryAndRepeatedKeys) {
    const ClosingTable table = ParseClosingTable("10\tSunday\tbrown\truby\n"
                                                 "11\tSun day\tgold\truby\n"
                                                 "12\tSunday\tgold\n"
                                                 "13\tSunday\tgold\truby\n"
                                                 "13\tMonday\twhite\tpearl\n");
    EXPECT_EQ(table.problems.size(), 4u);
    EXPECT_EQ(table.rows.size(), 1u);
}

TEST(ClosingLines, GoAtTheEndOfTheirSectionAndMissingSectionsAreReported) {
    const ClosingTable table = ParseClosingTable("23\tWednesday\tgrey\temerald\n"
                                                 "24\tFriday\tpink\tdiamond\n");
    const ClosingInsertion inserted = InsertClosingLines(
        "LKY23H\nपहली पंक्ति\nLKY23H\n\nLKY23E\nx\nLKY23E\n", table, Language::Hindi);
    EXPECT_EQ(inserted.source, "LKY23H\nपहली पंक्ति\n"
                               " शुभ दिन बुधवार है, शुभ रंग स्लेटी है और शुभ रत्न पन्ना है।\n"
                               "LKY23H\n\nLKY23E\nx\nLKY23E\n");
    ASSERT_EQ(inserted.problems.size(), 1u);
    EXPECT_NE(inserted.problems[0].find("LKY24H"), std::string::npos);
}

} // namespace
} // namespace ori9

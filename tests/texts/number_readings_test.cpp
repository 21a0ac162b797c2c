/*
 * Checks the table of number readings. The shipped file must hold an English and a Hindi text for
 * every key in NumberReadingKeys, and LoShuReadingKeys turns a Lo Shu grid into the keys to read.
 * The parser reports bad lines by line number and absent keys by name.
 */
#include "core/lo_shu_grid.h"
#include "texts/data_folder.h"
#include "texts/number_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ori9 {
namespace {

TEST(NumberReadings, TheShippedTableHasEveryReadingInBothLanguages) {
    const NumberReadingTable table = LoadNumberReadings(DataFolder(ORI9_BUILT_DATA));
    // The message after << is only built when the check fails, so front() is reached only on a
    // non-empty list.
    EXPECT_TRUE(table.problems.empty()) << table.problems.front();
    EXPECT_EQ(table.rows.size(), NumberReadingKeys().size());
    for (const std::string& key : NumberReadingKeys()) {
        const std::string english = NumberReadingText(table, key, Language::English);
        const std::string hindi = NumberReadingText(table, key, Language::Hindi);
        EXPECT_FALSE(english.empty()) << key;
        // Hindi is written in Devanagari (U+0900-U+097F: E0 A4 / E0 A5 in UTF-8).
        EXPECT_NE(hindi.find("\xe0\xa4"), std::string::npos) << key;
        // Tradition, not fate: no reading promises or threatens.
        for (const char* word : {"will surely", "never", "doomed", "fate"}) {
            EXPECT_EQ(english.find(word), std::string::npos) << key << ": " << word;
        }
    }
}

TEST(NumberReadings, KeysOfAGridInOrderWithFourAndMoreSharingOneReading) {
    LoShuGrid grid;
    // counts is indexed by digit: 1 is seen seven times, 5 twice and 9 three times. A count of
    // four or more shares the -4 key, so seven ones read as repeated-1-4. Missing keys come first,
    // then repeated ones, then planes.
    grid.counts = {0, 7, 0, 0, 0, 2, 0, 0, 0, 3};
    grid.missing = {2, 3};
    grid.repeated = {1, 5, 9};
    grid.completePlanes[4] = true; // 951
    EXPECT_EQ(LoShuReadingKeys(grid),
              (std::vector<std::string>{"missing-2", "missing-3", "repeated-1-4", "repeated-5-2",
                                        "repeated-9-3", "plane-951"}));
}

TEST(NumberReadings, ATableWithAMissingOrUnknownOrTwiceReadKeyIsReported) {
    const NumberReadingTable table =
        ParseNumberReadings("# comment\nmissing-1\tEnglish\tहिंदी\nmissing-1\tagain\tफिर\n"
                            "missing-0\tx\ty\nkua-5\tx\ty\nplane-492\tonly English\n");
    EXPECT_EQ(table.rows.size(), 1u);
    ASSERT_GE(table.problems.size(), 4u);
    EXPECT_EQ(table.problems[0].rfind("line 3:", 0), 0u);
    EXPECT_EQ(table.problems[1].rfind("line 4:", 0), 0u);
    EXPECT_EQ(table.problems[2].rfind("line 5:", 0), 0u);
    EXPECT_EQ(table.problems[3].rfind("line 6:", 0), 0u);
    EXPECT_NE(std::find(table.problems.begin(), table.problems.end(), "kua-9: no reading"),
              table.problems.end());
}

TEST(NumberReadings, AMissingFileIsOneProblem) {
    const NumberReadingTable table = LoadNumberReadings(DataFolder("/nonexistent-data-folder"));
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(table.problems.size(), 1u);
}

} // namespace
} // namespace ori9

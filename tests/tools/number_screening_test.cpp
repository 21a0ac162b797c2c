/*
 * Tests ScreenNumbers, which splits a text list into lines and sums each line's letter and digit
 * values. The sum is reduced to one digit and judged against a birth number. Results are sorted
 * with favourable first, then neutral, then unfavourable, then lines with no verdict, then bad
 * lines. Within a class, line order is kept. Each result keeps its line number counted from 1, its
 * text without the line ending, its total and reduced digit, and invalidAt, the zero-based
 * position of the first refused character. Blank lines give no result but still count in the
 * numbering.
 */
#include "tools/number_screening.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ori9 {
namespace {

// One expected row. verdict is empty for a zero total or a bad line, and bad says whether
// invalidAt must be set.
struct Expected {
    int line;
    std::string number;
    int total;
    int reduced;
    std::optional<Verdict> verdict;
    bool bad;
};

TEST(ScreenNumbers, RanksFavourableThenNeutralThenTheRestAndKeepsBadLines) {
    // Birth number 6 finds 3, 6 and 9 favourable, 2, 4, 5 and 7 neutral, 1 and 8 not.
    const std::string list = "1234\r\n"    // 10 -> 1: un-favourable
                             "12\n"        // 3: favourable
                             "\n"          // skipped
                             "12#34\n"     // a hash: bad
                             "  11  \n"    // 2: neutral
                             "000\n"       // no verdict
                             "9\n"         // favourable
                             "DL 3C 4521"; // 25 -> 7: neutral, last line without a newline
    const Expected expected[] = {
        {2, "12", 3, 3, Verdict::Favourable, false},
        {7, "9", 9, 9, Verdict::Favourable, false},
        {5, "11", 2, 2, Verdict::Neutral, false},
        {8, "DL 3C 4521", 25, 7, Verdict::Neutral, false},
        {1, "1234", 10, 1, Verdict::Unfavourable, false},
        {6, "000", 0, 0, std::nullopt, false},
        {4, "12#34", 0, 0, std::nullopt, true},
    };
    const std::vector<ScreenedNumber> screened = ScreenNumbers(list, 6);
    ASSERT_EQ(screened.size(), std::size(expected));
    for (std::size_t i = 0; i < screened.size(); ++i) {
        const ScreenedNumber& got = screened[i];
        const Expected& want = expected[i];
        EXPECT_EQ(got.line, want.line) << i;
        EXPECT_EQ(got.number, want.number) << i;
        EXPECT_EQ(got.verdict, want.verdict) << got.number;
        EXPECT_EQ(got.invalidAt.has_value(), want.bad) << got.number;
        // For bad lines only the flag and the verdict are compared, not the sums.
        if (!want.bad) {
            EXPECT_EQ(got.total, want.total) << got.number;
            EXPECT_EQ(got.reduced, want.reduced) << got.number;
        }
    }
    // The last entry is "12#34", whose '#' sits at index 2.
    EXPECT_EQ(screened.back().invalidAt, 2u);
}

TEST(ScreenNumbers, HouseAndPlotNumbersMayBeWrittenWithSeparators) {
    // Birth number 6. A=1, B=2, D=4, L=3: the separators count nothing.
    const struct {
        const char* line;
        int total;
        Verdict verdict;
    } cases[] = {
        {"A-12/B", 6, Verdict::Favourable},   // 1 + 1 + 2 + 2
        {"a-12/b", 6, Verdict::Favourable},   // small letters count as capitals
        {"12-34", 10, Verdict::Unfavourable}, // 10 -> 1
        {"14.2 - 3", 10, Verdict::Unfavourable},
        {"D-4/11 B", 12, Verdict::Favourable}, // 4 + 4 + 1 + 1 + 2 -> 3
        {"L - 7", 10, Verdict::Unfavourable},
        {"--", 0, Verdict::Neutral}, // nothing but separators: no verdict
        // A mobile number with its country code: 9+1+9+8+1+1+0+4+5+6+7+8 = 59 -> 5.
        {"+91 98110 45678", 59, Verdict::Neutral},
        {"+91-98110-45678", 59, Verdict::Neutral},
        {"+ 12", 3, Verdict::Favourable},
    };
    for (const auto& c : cases) {
        const std::vector<ScreenedNumber> screened = ScreenNumbers(c.line, 6);
        ASSERT_EQ(screened.size(), 1u) << c.line;
        const ScreenedNumber& got = screened.front();
        EXPECT_EQ(got.number, c.line);
        EXPECT_FALSE(got.invalidAt.has_value()) << c.line;
        EXPECT_EQ(got.total, c.total) << c.line;
        // A line of separators only, such as "--", totals 0 and gets no verdict, so the row's
        // verdict is ignored there.
        if (c.total == 0) {
            EXPECT_FALSE(got.verdict.has_value()) << c.line;
        } else {
            EXPECT_EQ(got.verdict, c.verdict) << c.line;
        }
    }
}

TEST(ScreenNumbers, OtherSignsAreStillRefusedWhereTheyStand) {
    const struct {
        const char* line;
        std::size_t at;
    } cases[] = {{"A-12#B", 4}, {"12_34", 2}, {"91+98100", 2}, {"++91", 1}, {"12,34", 2}};
    for (const auto& c : cases) {
        const std::vector<ScreenedNumber> screened = ScreenNumbers(c.line, 6);
        ASSERT_EQ(screened.size(), 1u) << c.line;
        EXPECT_EQ(screened.front().invalidAt, c.at) << c.line;
        EXPECT_FALSE(screened.front().verdict.has_value()) << c.line;
    }
}

TEST(ScreenNumbers, EmptyAndBlankListsGiveNothing) {
    EXPECT_TRUE(ScreenNumbers("", 6).empty());
    // Lines holding only spaces or a carriage return count as blank and give nothing.
    EXPECT_TRUE(ScreenNumbers("\n  \n\r\n", 6).empty());
}

TEST(ScreenNumbers, EveryLineBadStillReportsEveryLine) {
    // Even with every line bad, each line gets its own entry in line order, and invalidAt gives
    // where each '#' stands.
    const std::vector<ScreenedNumber> screened = ScreenNumbers("#1\n2#\n", 3);
    ASSERT_EQ(screened.size(), 2u);
    EXPECT_EQ(screened[0].line, 1);
    EXPECT_EQ(screened[0].invalidAt, 0u);
    EXPECT_EQ(screened[1].line, 2);
    EXPECT_EQ(screened[1].invalidAt, 1u);
}

} // namespace
} // namespace ori9

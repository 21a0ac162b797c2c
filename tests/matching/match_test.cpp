/*
 * Checks how Match scores a couple from two birth dates, and how NumbersMatch reads the table of
 * birth numbers. Each case gives a male date, a female date, the total they should score and the
 * result key. The last test checks NumbersMatch alone, to show that the order of its two numbers
 * matters.
 */
#include "matching/match.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

struct CoupleCase {
    Date male;
    Date female;
    int total;
    const char* key;
};

TEST(Match, ScoresSignsAndNumbers) {
    // The second and third cases are the same couple with the partners swapped. The total drops
    // from 100 to 50, so swapping the dates changes the number score. The key ends in E here, and
    // the Hindi test below expects H.
    const CoupleCase cases[] = {
        {{5, 4, 1980}, {10, 12, 1982}, 50, "RECO1E"},  // Aries/Sagittarius agree, 5 vs 1 not
        {{14, 2, 1975}, {18, 2, 1978}, 100, "EXECLE"}, // both Aquarius, 9 in row 5
        {{18, 2, 1978}, {14, 2, 1975}, 50, "RECO1E"},  // swapped: 5 not in row 9
        {{1, 1, 1970}, {1, 7, 1972}, 50, "RECO2E"},    // Capricorn/Cancer, 1 and 1
        {{21, 3, 1970}, {20, 3, 1971}, 0, "RECONE"},   // Aries/Pisces, 3 vs 2
    };
    for (const CoupleCase& c : cases) {
        const MatchResult result = Match(c.male, c.female, Language::English);
        EXPECT_EQ(result.total, c.total) << FormatDate(c.male) << " " << FormatDate(c.female);
        EXPECT_EQ(result.key, c.key);
    }
}

TEST(Match, ReportsSignsNumbersAndHindiKey) {
    const MatchResult result = Match({5, 4, 1980}, {10, 12, 1982}, Language::Hindi);
    EXPECT_EQ(result.maleSign, "ARIES");
    EXPECT_EQ(result.femaleSign, "SAGITTARIUS");
    EXPECT_EQ(result.maleNumber, 5);
    EXPECT_EQ(result.femaleNumber, 1);
    EXPECT_EQ(result.signScore, 50);
    EXPECT_EQ(result.numberScore, 0);
    EXPECT_EQ(result.key, "RECO1H");
}

// NumbersMatch(a, b) is not symmetric: 5 with 9 matches but 9 with 5 does not. An equal pair
// matches for every number from 1 to 9.
TEST(NumbersMatch, IsReadInTheMansRowOnly) {
    EXPECT_TRUE(NumbersMatch(5, 9));
    EXPECT_FALSE(NumbersMatch(9, 5));
    EXPECT_TRUE(NumbersMatch(7, 6));
    EXPECT_FALSE(NumbersMatch(6, 7));
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(NumbersMatch(n, n)) << n;
    }
}

} // namespace
} // namespace ori9

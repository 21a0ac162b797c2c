/*
 * Checks how repeated digits in a birth date become text keys. CountBirthDigits counts digits of a
 * DD/MM/YYYY date. RepetitionKeys turns those counts into keys naming a digit and a repeat figure,
 * some with a further digit. HasRepetition and AllRepetitionKeys are checked against the same
 * counts.
 */
#include "core/repetition.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

using Keys = std::vector<std::string>;

TEST(RepetitionKeys, FollowTheRuleOrder) {
    // Whole vectors are compared, so the order of the keys is tested as well as which ones appear.
    // A date with no repeated digit gives an empty list.
    const std::pair<const char*, Keys> cases[] = {
        {"12/04/1987", {}},
        {"11/11/1999", {"REP_1_4", "REP_9_2", "REP_9_2_1"}},
        {"22/02/1922", {"REP_2_2"}},
        {"03/03/1933", {"REP_0_2", "REP_3_3"}},
        {"17/07/1977", {"REP_7_2", "REP_7_2_1"}},
        {"20/02/2002", {"REP_0_2", "REP_0_2_2", "REP_2_2"}},
        {"11/05/1955", {"REP_1_2", "REP_5_3"}},
        {"14/04/1911", {"REP_1_3", "REP_4_2", "REP_4_2_1"}},
        {"14/04/1961", {"REP_1_2", "REP_4_2", "REP_4_2_1"}},
        {"24/04/1987", {"REP_4_2"}},
        {"15/11/1955", {"REP_1_3", "REP_1_3_5", "REP_5_3"}},
        {"06/06/1988", {"REP_0_2", "REP_6_2", "REP_6_2_8", "REP_8_2", "REP_8_2_6"}},
        {"29/09/1999", {"REP_9_4"}},
    };
    for (const auto& [date, expected] : cases) {
        EXPECT_EQ(RepetitionKeys(CountBirthDigits(date)), expected) << date;
    }
}

TEST(RepetitionKeys, CountOnlyDayMonthAndLastTwoYearDigits) {
    const auto counts = CountBirthDigits("12/04/1987");
    // 12/04/1987 counts 1, 2, 0, 4, 8 and 7 once each, so the 1 and 9 of the century make no
    // repeat.
    EXPECT_FALSE(HasRepetition(counts)); // the century digits 1 and 9 are not counted
    EXPECT_TRUE(HasRepetition(CountBirthDigits("11/11/1999")));
}

TEST(RepetitionKeys, ExactlyTwoThreesOrFivesOnlyForTheTwoRules) {
    // c3 = 4: REP_3_3 and not REP_3_2; c5 = 2: REP_5_2.
    EXPECT_EQ(RepetitionKeys(CountBirthDigits("03/03/1933")), (Keys{"REP_0_2", "REP_3_3"}));
    // 05/05/1948 counts 0 twice and 5 twice, so REP_5_2 appears beside REP_0_2.
    EXPECT_EQ(RepetitionKeys(CountBirthDigits("05/05/1948")), (Keys{"REP_0_2", "REP_5_2"}));
}

TEST(RepetitionKeys, TheFullListHasThirtyThreeKeys) {
    EXPECT_EQ(AllRepetitionKeys().size(), 33u);
}

} // namespace
} // namespace ori9

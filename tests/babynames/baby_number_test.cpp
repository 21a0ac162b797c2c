/*
 * Checks three things: how the birth number comes from a day's two characters, that it matches the
 * reduction by nine for days 1 to 31, and the table of suitable numbers with its count of
 * first-letter groups.
 */
#include "babynames/baby_number.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(BabyBirthNumber, AddsTheTwoDayCharacters) {
    const std::pair<const char*, int> cases[] = {{"29", 2}, {"19", 1}, {"28", 1},  {"7", 7},
                                                 {"07", 7}, {"31", 4}, {"99", 18}, {"", 0},
                                                 {"x5", 5}, {"DD", 0}};
    for (const auto& [day, expected] : cases) {
        EXPECT_EQ(BabyBirthNumber(day), expected) << day;
    }
}

TEST(BabyBirthNumber, AgreesWithTheMainBirthNumberForEveryDay) {
    for (int day = 1; day <= 31; ++day) {
        // This is reduction by nine with 9 in place of 0, so 29 gives 2 and 27 gives 9.
        const int reduced = day % 9 == 0 ? 9 : day % 9;
        EXPECT_EQ(BabyBirthNumber(std::to_string(day)), reduced) << day;
    }
}

TEST(SuitableNumbers, FollowTheTable) {
    EXPECT_EQ(SuitableNumbers(3), (std::vector<int>{3, 5, 6, 9}));
    EXPECT_EQ(SuitableNumbers(7), (std::vector<int>{2, 6, 7}));
    // 18 is the number the day "99" gives above, and no numbers are suitable for it.
    EXPECT_TRUE(SuitableNumbers(18).empty());
    EXPECT_EQ(FirstAlphaGroups().size(), 35u);
}

} // namespace
} // namespace ori9

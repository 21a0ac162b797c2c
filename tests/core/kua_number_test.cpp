#include "core/date.h"
#include "core/kua_number.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

struct KuaCase {
    const char* date;
    int male;
    int female;
};

// Worked by hand: year digits reduced to r; man 11 - r, woman 4 + r, reduced; 5 -> 2 / 8.
// Before 4 February the year before counts.
constexpr KuaCase kCases[] = {
    {"15/08/1975", 7, 8},                       // r = 4
    {"04/02/1975", 7, 8},                       // the first day of the new solar year
    {"03/02/1975", 8, 7},                       // still 1974: r = 3
    {"01/01/1975", 8, 7}, {"15/05/1977", 2, 1}, // r = 6: a man's 5 becomes 2
    {"10/10/1986", 2, 1},                       // r = 6
    {"10/10/1990", 1, 8},                       // r = 1: a woman's 5 becomes 8
    {"31/12/1999", 1, 8}, {"01/01/2000", 1, 8}, // still 1999
    {"04/02/2000", 9, 6},                       // r = 2
    {"10/10/2008", 1, 8},                       // r = 1
    {"29/02/2024", 3, 3},                       // r = 8
    {"03/02/2024", 4, 2},                       // still 2023: r = 7
    {"24/05/1980", 2, 4},                       // r = 9
};

TEST(KuaNumber, FollowsTheSolarYearAndTheRuleOfEachSex) {
    for (const KuaCase& c : kCases) {
        const auto birth = ReadDate(c.date);
        ASSERT_TRUE(birth.has_value()) << c.date;
        EXPECT_EQ(KuaNumber(*birth, Sex::Male), c.male) << c.date;
        EXPECT_EQ(KuaNumber(*birth, Sex::Female), c.female) << c.date;
    }
}

TEST(KuaNumber, IsNeverFive) {
    for (int year = 1900; year <= 2099; ++year) {
        const Date birth{15, 6, year};
        EXPECT_NE(KuaNumber(birth, Sex::Male), 5) << year;
        EXPECT_NE(KuaNumber(birth, Sex::Female), 5) << year;
    }
}

TEST(KuaNumber, LuckyDirectionsOfEachNumber) {
    using D = Direction;
    const std::pair<int, std::array<Direction, 4>> table[] = {
        {1, {D::SouthEast, D::East, D::South, D::North}},
        {2, {D::NorthEast, D::West, D::NorthWest, D::SouthWest}},
        {3, {D::South, D::North, D::SouthEast, D::East}},
        {4, {D::North, D::South, D::East, D::SouthEast}},
        {6, {D::West, D::NorthEast, D::SouthWest, D::NorthWest}},
        {7, {D::NorthWest, D::SouthWest, D::NorthEast, D::West}},
        {8, {D::SouthWest, D::NorthWest, D::West, D::NorthEast}},
        {9, {D::East, D::SouthEast, D::North, D::South}},
    };
    for (const auto& [kua, directions] : table) {
        EXPECT_EQ(LuckyDirections(kua), directions) << kua;
        // The four directions of the east group are east ones, and so for the west.
        for (const Direction direction : directions) {
            const bool east = direction == D::North || direction == D::South ||
                              direction == D::East || direction == D::SouthEast;
            EXPECT_EQ(east, IsEastGroup(kua)) << kua << " " << DirectionName(direction);
        }
    }
}

} // namespace
} // namespace ori9

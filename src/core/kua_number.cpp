/*
 * Turns a birth date and sex into a Kua number and its four favourable directions. KuaYear moves
 * early births back a year, KuaNumber reduces that year with RepeatedDigitSum and applies the
 * man's or woman's rule, and LuckyDirections reads one row of a ten-row table.
 */
#include "core/kua_number.h"

#include "core/digits.h"

namespace ori9 {

namespace {

// Compared with day < kSpringDay, so a birth on 4 February counts in its own year, while 3
// February 1990 counts as 1989.
constexpr int kSpringDay = 4; // the start of spring, 4 February

using D = Direction;
constexpr std::array<std::array<Direction, 4>, 10> kLuckyDirections = {{
    {D::SouthWest, D::NorthWest, D::West, D::NorthEast}, // (0: not a Kua number)
    {D::SouthEast, D::East, D::South, D::North},         // 1
    {D::NorthEast, D::West, D::NorthWest, D::SouthWest}, // 2
    {D::South, D::North, D::SouthEast, D::East},         // 3
    {D::North, D::South, D::East, D::SouthEast},         // 4
    {D::NorthEast, D::West, D::NorthWest, D::SouthWest}, // (5: read as 2)
    {D::West, D::NorthEast, D::SouthWest, D::NorthWest}, // 6
    {D::NorthWest, D::SouthWest, D::NorthEast, D::West}, // 7
    {D::SouthWest, D::NorthWest, D::West, D::NorthEast}, // 8
    {D::East, D::SouthEast, D::North, D::South},         // 9
}};

} // namespace

int KuaYear(const Date& birth) {
    const bool beforeSpring = birth.month == 1 || (birth.month == 2 && birth.day < kSpringDay);
    return beforeSpring ? birth.year - 1 : birth.year;
}

int KuaNumber(const Date& birth, Sex sex) {
    const int year = KuaYear(birth);
    // Negative years are summed by their size, since RepeatedDigitSum gives 0 below 1; 1989 gives
    // 27, then 9.
    const int reduced = RepeatedDigitSum(year < 0 ? -year : year);
    if (sex == Sex::Male) {
        // For r = 9 a man gets 2; for 1995 (24, then 6) he gets 11 - 6 = 5, which becomes 2; r = 1
        // gives 10, reduced to 1.
        const int kua = RepeatedDigitSum(11 - reduced);
        return kua == 5 ? 2 : kua;
    }
    // For r = 9 a woman gets 13, reduced to 4; for 2008 (r = 1) she gets 5, which becomes 8.
    const int kua = RepeatedDigitSum(4 + reduced);
    return kua == 5 ? 8 : kua;
}

bool IsEastGroup(int kua) {
    return kua == 1 || kua == 3 || kua == 4 || kua == 9;
}

const std::array<Direction, 4>& LuckyDirections(int kua) {
    // Any other value, 5 included, reads row 2, so the index stays within the ten rows.
    const bool known = kua >= 1 && kua <= 9 && kua != 5;
    return kLuckyDirections[static_cast<std::size_t>(known ? kua : 2)];
}

std::string DirectionName(Direction direction) {
    switch (direction) {
    case Direction::North:
        return "North";
    case Direction::NorthEast:
        return "North East";
    case Direction::East:
        return "East";
    case Direction::SouthEast:
        return "South East";
    case Direction::South:
        return "South";
    case Direction::SouthWest:
        return "South West";
    case Direction::West:
        return "West";
    case Direction::NorthWest:
        return "North West";
    }
    // Reached only for a value outside the eight enumerators, which gets an empty name.
    return "";
}

std::string DirectionAbbreviation(Direction direction) {
    switch (direction) {
    case Direction::North:
        return "N";
    case Direction::NorthEast:
        return "NE";
    case Direction::East:
        return "E";
    case Direction::SouthEast:
        return "SE";
    case Direction::South:
        return "S";
    case Direction::SouthWest:
        return "SW";
    case Direction::West:
        return "W";
    case Direction::NorthWest:
        return "NW";
    }
    return "";
}

std::string HindiDirectionName(Direction direction) {
    switch (direction) {
    case Direction::North:
        return "उत्तर";
    case Direction::NorthEast:
        return "उत्तर-पूर्व";
    case Direction::East:
        return "पूर्व";
    case Direction::SouthEast:
        return "दक्षिण-पूर्व";
    case Direction::South:
        return "दक्षिण";
    case Direction::SouthWest:
        return "दक्षिण-पश्चिम";
    case Direction::West:
        return "पश्चिम";
    case Direction::NorthWest:
        return "उत्तर-पश्चिम";
    }
    return "";
}

} // namespace ori9

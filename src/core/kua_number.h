#pragma once

#include "core/date.h"

#include <array>
#include <string>

namespace ori9 {

enum class Sex { Male, Female };

// The year a Kua number is counted from: the Chinese solar year, which begins at the
// start of spring, taken as 4 February. A birth before it counts in the year before.
int KuaYear(const Date& birth);

// The Kua number, 1 to 9 but never 5: the digits of the Kua year added and reduced to one
// digit r; a man's number is 11 - r, a woman's 4 + r, reduced to one digit. A man's 5
// becomes 2, a woman's 5 becomes 8. (For years from 2000 this is the same number as the
// two-digit rules 9 - r and 6 + r give.)
int KuaNumber(const Date& birth, Sex sex);

// East group 1, 3, 4, 9; west group 2, 6, 7, 8.
bool IsEastGroup(int kua);

enum class Direction { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

// The four favourable directions of a Kua number, in the order of their traditional
// meanings: success, health, relationships, personal growth. Kua numbers outside 1-9 and
// 5 give those of 2 (a man's 5) so that no caller reads past a table.
const std::array<Direction, 4>& LuckyDirections(int kua);

std::string DirectionName(Direction direction);         // "North East"
std::string DirectionAbbreviation(Direction direction); // "NE"
std::string HindiDirectionName(Direction direction);    // "उत्तर-पूर्व" (UTF-8)

} // namespace ori9

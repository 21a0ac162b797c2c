#pragma once

#include "core/date.h"

#include <array>
#include <string>
#include <vector>

namespace ori9 {

// The Lo Shu square, row by row from the top: 4 9 2 / 3 5 7 / 8 1 6.
inline constexpr std::array<std::array<int, 3>, 3> kLoShuSquare = {{
    {4, 9, 2},
    {3, 5, 7},
    {8, 1, 6},
}};

// The eight planes of the square: the rows, the columns and the two diagonals, each named
// by its numbers as the square reads them ("492").
inline constexpr std::array<std::array<int, 3>, 8> kLoShuPlanes = {{
    {4, 9, 2},
    {3, 5, 7},
    {8, 1, 6}, // rows
    {4, 3, 8},
    {9, 5, 1},
    {2, 7, 6}, // columns
    {4, 5, 6},
    {2, 5, 8}, // diagonals
}};

std::string LoShuPlaneName(const std::array<int, 3>& plane); // {4, 9, 2} -> "492"

// The digits 1 to 9 of a date of birth counted into the square. Zeros have no place in
// it and are left out. Many practitioners add the birth number (driver) and the destiny
// number (conductor) to the digits of the date; with them both are added.
struct LoShuGrid {
    std::array<int, 10> counts{};         // counts[1] ... counts[9]; counts[0] stays 0
    std::vector<int> missing;             // numbers with no count, ascending
    std::vector<int> repeated;            // numbers counted twice or more, ascending
    std::array<bool, 8> completePlanes{}; // in the order of kLoShuPlanes
};

LoShuGrid LoShuGridOf(const Date& birth, bool withDriverAndConductor);

} // namespace ori9

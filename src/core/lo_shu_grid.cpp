/*
 * Counts the decimal digits of a date of birth into the nine places of the Lo Shu square. With the
 * option set, it also adds one count each for the birth number and the destiny number. From the
 * counts it lists the missing and repeated numbers in ascending order and marks which of the eight
 * planes have every number present. Example: 15/08/1990 without the option gives the digits
 * 1,5,0,8,1,9,9,0, so 1 and 9 repeat, 2 3 4 6 7 are missing, and the column 951 is complete.
 */
#include "core/lo_shu_grid.h"

#include "core/destiny_number.h"

namespace ori9 {

namespace {

// Adds one count per decimal digit of the number's absolute value, zeros included; 2005 adds 2 to
// counts[0] and 1 each to counts[2] and counts[5], and 0 adds nothing.
void CountDigits(int n, std::array<int, 10>& counts) {
    for (int rest = n < 0 ? -n : n; rest > 0; rest /= 10) {
        ++counts[static_cast<std::size_t>(rest % 10)];
    }
}

} // namespace

std::string LoShuPlaneName(const std::array<int, 3>& plane) {
    std::string name;
    for (const int number : plane) {
        name += static_cast<char>('0' + number);
    }
    return name;
}

LoShuGrid LoShuGridOf(const Date& birth, bool withDriverAndConductor) {
    LoShuGrid grid;
    CountDigits(birth.day, grid.counts);
    CountDigits(birth.month, grid.counts);
    CountDigits(birth.year, grid.counts);
    if (withDriverAndConductor) {
        ++grid.counts[static_cast<std::size_t>(BirthNumber(birth.day))];
        ++grid.counts[static_cast<std::size_t>(DestinyNumberOf(birth).number)];
    }
    // Cleared only after all the adding, because CountDigits counts zero digits (the 0 of 08, the
    // 00 of 2005) into this slot.
    grid.counts[0] = 0; // zeros have no place in the square
    // The loop walks 1 to 9 upward, which keeps missing and repeated ascending; a count of exactly
    // 1 goes into neither list.
    for (int number = 1; number <= 9; ++number) {
        const int count = grid.counts[static_cast<std::size_t>(number)];
        if (count == 0) {
            grid.missing.push_back(number);
        } else if (count >= 2) {
            grid.repeated.push_back(number);
        }
    }
    // A plane is complete only when each of its three numbers was counted at least once, whatever
    // the count.
    for (std::size_t i = 0; i < kLoShuPlanes.size(); ++i) {
        bool complete = true;
        for (const int number : kLoShuPlanes[i]) {
            complete = complete && grid.counts[static_cast<std::size_t>(number)] > 0;
        }
        grid.completePlanes[i] = complete;
    }
    return grid;
}

} // namespace ori9

/*
 * Classifies a date for a person's daily number k by looking up that number's row of lucky
 * weekdays and lucky days of the month. Rows builds the nine-row table once, on first use.
 * DayTable checks k and indexes the table. DayClass counts how many of the two lookups the date
 * hits.
 */
#include "daily/day_class.h"

#include <array>
#include <stdexcept>

namespace ori9 {

namespace {

const std::array<DayTableRow, 9>& Rows() {
    static const std::array<DayTableRow, 9> rows = {{
        {{1, 4, 5}, {1, 3, 5, 7, 10, 11, 12, 14, 16, 19, 21, 23, 25, 28}},
        {{2, 3, 6}, {2, 4, 6, 9, 11, 13, 15, 20, 22, 24, 26, 31}},
        {{1, 3, 5}, {1, 3, 5, 7, 9, 10, 12, 14, 21, 23, 27, 30}},
        {{2, 3, 6}, {2, 4, 6, 8, 9, 11, 13, 17, 20, 22, 26, 29, 31}},
        {{1, 5, 7}, {1, 4, 5, 7, 8, 10, 12, 16, 19, 23, 28}},
        {{2, 3, 6}, {2, 4, 6, 9, 15, 18, 20, 22, 24, 29}},
        {{1, 2, 4, 5}, {1, 3, 5, 7, 8, 9, 10, 14, 16, 19, 23, 24, 29}},
        {{5, 7}, {3, 5, 7, 8, 12, 13, 16, 17, 21, 23, 25, 30}},
        {{2, 3, 5, 7}, {1, 2, 3, 4, 6, 7, 9, 11, 13, 15, 19, 20, 21, 28, 29, 30}},
    }};
    return rows;
}

} // namespace

const DayTableRow& DayTable(int k) {
    if (k < 1 || k > 9) {
        throw std::out_of_range("day table number must be 1 to 9");
    }
    // Row k is stored at index k - 1, so k 1 reads the first row and k 9 the last.
    return Rows()[static_cast<std::size_t>(k - 1)];
}

Verdict DayClass(int k, const Date& date) {
    const DayTableRow& row = DayTable(k);
    const bool luckyWeekday = row.luckyWeekdays.contains(WeekdayIndex(date));
    const bool luckyDay = row.luckyDays.contains(date.day);
    if (luckyWeekday && luckyDay) {
        return Verdict::Favourable;
    }
    // For k 8, the 5th on weekday 5 is favourable, the 5th on weekday 1 is neutral and the 4th on
    // weekday 1 is un-favourable.
    return (luckyWeekday || luckyDay) ? Verdict::Neutral : Verdict::Unfavourable;
}

} // namespace ori9

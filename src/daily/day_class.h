#pragma once

#include "core/date.h"
#include "core/relationship.h"

#include <set>

namespace ori9 {

// One row of the day table: the lucky weekdays (Sunday 1 ... Saturday 7) and the
// lucky days of the month of a person's number for the day.
struct DayTableRow {
    std::set<int> luckyWeekdays;
    std::set<int> luckyDays;
};

// Row of the number k (1-9).
const DayTableRow& DayTable(int k);

// A lucky weekday and a lucky day of the month: favourable; one of the two: neutral;
// neither: un-favourable. Only the weekday and the day of the month count.
Verdict DayClass(int k, const Date& date);

} // namespace ori9

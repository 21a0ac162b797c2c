/*
 * Builds the lucky-day calendar from the daily reading. MonthCalendar reads each day of one month
 * against the birth date. NextFavourableDays walks forward one day at a time and keeps the
 * favourable days. StepMonth moves by whole months with std::chrono, so steps roll over the ends
 * of years.
 */
#include "tools/lucky_calendar.h"

#include <chrono>

namespace ori9 {

namespace {

bool IsCalendarYear(int year) {
    return year >= kFirstCalendarYear && year <= kLastCalendarYear;
}

} // namespace

std::vector<CalendarDay> MonthCalendar(const Date& birth, int month, int year) {
    std::vector<CalendarDay> days;
    if (month < 1 || month > 12 || !IsCalendarYear(year)) {
        return days;
    }
    // Each day of the month is read against the same birth date, 1st first, so index d-1 holds day
    // d.
    for (int day = 1; day <= DaysInMonth(month, year); ++day) {
        const Date date{day, month, year};
        days.push_back({date, ReadDay(birth, date)});
    }
    return days;
}

std::vector<CalendarDay> NextFavourableDays(const Date& birth, const Date& from, int count) {
    std::vector<CalendarDay> found;
    if (count < 1 || count > kMostLuckyDays || !IsCalendarDate(from) ||
        !IsCalendarYear(from.year)) {
        return found;
    }
    Date date = from;
    // The year check ends the walk once AddDays carries the date past the last calendar year, so
    // no reading is taken outside it.
    for (int looked = 0; looked < kLuckySearchDays && IsCalendarYear(date.year); ++looked) {
        const DailyReading reading = ReadDay(birth, date);
        if (reading.verdict == Verdict::Favourable) {
            found.push_back({date, reading});
            // found grows by one entry at a time, so equality stops the search exactly at count.
            if (static_cast<int>(found.size()) == count) {
                break;
            }
        }
        date = AddDays(date, 1);
    }
    return found;
}

std::string EnglishWeekday(int weekday) {
    static const char* const kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
    return weekday >= 1 && weekday <= 7 ? kNames[weekday - 1] : "";
}

std::string MonthHeading(int month, int year) {
    return MonthName(month) + " " + std::to_string(year);
}

CalendarMonth StepMonth(CalendarMonth month, int step) {
    // year_month arithmetic carries into the year: month 12 of 2026 with step 1 gives month 1 of
    // 2027, and month 1 with step -1 gives month 12 of the year before.
    const std::chrono::year_month moved =
        std::chrono::year{month.year} / std::chrono::month{static_cast<unsigned>(month.month)} +
        std::chrono::months{step};
    return {static_cast<int>(static_cast<unsigned>(moved.month())), static_cast<int>(moved.year())};
}

} // namespace ori9

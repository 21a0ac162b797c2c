// The lucky-day calendar: every day of a month in the class the daily general prediction
// gives it, and the search for the next favourable days from a date.
#pragma once

#include "core/date.h"
#include "daily/daily_prediction.h"

#include <optional>
#include <string>
#include <vector>

namespace ori9 {

struct CalendarDay {
    Date date;
    DailyReading reading; // weekday, daily number and class, as the daily screen reads them
};

// Years a month or a search may name: the four-digit years of the date rule.
inline constexpr int kFirstCalendarYear = 1000;
inline constexpr int kLastCalendarYear = 9999;
// The most favourable days one search gives, and how far ahead it looks for them.
inline constexpr int kMostLuckyDays = 366;
inline constexpr int kLuckySearchDays = 10 * 366;

// Every day of the month, the 1st first. Empty for a month outside 1-12 or a year
// outside the calendar years.
std::vector<CalendarDay> MonthCalendar(const Date& birth, int month, int year);

// The first `count` favourable days on or after `from`, in order. Neutral and
// un-favourable days are skipped; the search stops at kLuckySearchDays days or at the end
// of the calendar years, so it may give fewer. A count outside 1-kMostLuckyDays gives none.
std::vector<CalendarDay> NextFavourableDays(const Date& birth, const Date& from, int count);

// "Sunday" ... "Saturday" for the weekday index 1-7.
std::string EnglishWeekday(int weekday);
// "December 2026".
std::string MonthHeading(int month, int year);

// The month after (step 1) or before (step -1) a month, as {month, year}.
struct CalendarMonth {
    int month = 1;
    int year = 2000;
    friend bool operator==(const CalendarMonth&, const CalendarMonth&) = default;
};
CalendarMonth StepMonth(CalendarMonth month, int step);

} // namespace ori9

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ori9 {

// A calendar date. Always read and written as day/month/year, whatever the
// computer's regional settings.
struct Date {
    int day = 1;
    int month = 1;
    int year = 2000;

    friend bool operator==(const Date&, const Date&) = default;
    // Calendar order: year first, then month, then day. (Written out rather than with
    // <=>, whose header the Qt meta-object compiler cannot read.)
    friend bool operator<(const Date& a, const Date& b) { return a.Serial() < b.Serial(); }
    friend bool operator>(const Date& a, const Date& b) { return b < a; }
    friend bool operator<=(const Date& a, const Date& b) { return !(b < a); }
    friend bool operator>=(const Date& a, const Date& b) { return !(a < b); }

  private:
    long long Serial() const { return (static_cast<long long>(year) * 100 + month) * 100 + day; }
};

// The date rule that every typed date must pass: ten characters, "/" at positions 3
// and 6, a month of at most 12 and a day that fits its month, 29/02 only when the
// last two year digits are divisible by 4. Positions that should hold digits but do
// not make the rule fail.
bool PassesDateRule(std::string_view text);

// The date a text spells, when it passes the date rule and is also a real calendar
// date (no day or month 00, no 29/02/1900). Anything else gives nullopt.
std::optional<Date> ReadDate(std::string_view text);

bool IsCalendarDate(const Date& date);
std::string FormatDate(const Date& date); // "dd/mm/yyyy"

// Day arithmetic is std::chrono's (proleptic Gregorian); these carry a Date to it and back.
std::chrono::sys_days ToSysDays(const Date& date);
Date ToDate(std::chrono::sys_days day);

long long DaysSinceEpoch(const Date& date); // days since 01/01/1970 (proleptic Gregorian)
Date DateFromDays(long long days);
Date AddDays(const Date& date, long long days);
long long DaysBetween(const Date& from, const Date& to); // to - from, in days

// Weekday index: Sunday 1, Monday 2, ... Saturday 7, from the date itself.
int WeekdayIndex(const Date& date);

// Planet value of a weekday, by weekday index: Sunday 1, Monday 2, Tuesday 9,
// Wednesday 5, Thursday 3, Friday 6, Saturday 8.
int WeekdayValue(int weekdayIndex);

// The birth number of a day of the month: the day reduced to one digit.
int BirthNumber(int dayOfMonth);

// "January" ... "December" for 1-12; empty for anything else.
std::string MonthName(int month);

// The calendar's leap years and month lengths (Gregorian, any year). The date rule and the
// schedules keep their own four-year rule for February; these are for real calendar dates.
bool IsLeapYear(int year);
int DaysInMonth(int month, int year); // 0 for a month outside 1-12

} // namespace ori9

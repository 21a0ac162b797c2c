#pragma once

#include "core/date.h"
#include "core/language.h"

#include <string>
#include <vector>

namespace ori9 {

// One period of the yearly, monthly or daily schedule: when it starts, its number
// (1-9) and the key of its reading.
struct Period {
    Date start;
    int number = 0;
    std::string key;
    char dayClass = 0; // 'F', 'N' or 'U' for daily periods; 0 otherwise
};

// The screen and the printed report adjust the monthly schedule's years differently.
enum class MonthlyVariant { Screen, Paper };

// A year of life from each birthday in SY ... EY - 1; the end year starts no period.
// Birthdays on 29 February start on 28/02 in common years.
std::vector<Period> YearlySchedule(const Date& birth, int startYear, int endYear,
                                   Language language);

// Twelve months per counted year from month SM of the (adjusted) start year.
std::vector<Period> MonthlySchedule(const Date& birth, int startMonth, int startYear, int endYear,
                                    const Date& today, MonthlyVariant variant, Language language);

// Every day from `from` to `to`, both included; none when from is after to.
// A range is cut at kMaxDailyPeriods days so that a mistyped year cannot exhaust memory.
inline constexpr int kMaxDailyPeriods = 36600;
std::vector<Period> DailySchedule(const Date& birth, const Date& from, const Date& to,
                                  Language language);

} // namespace ori9

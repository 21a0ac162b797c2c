/*
 * Builds the yearly, monthly and daily schedules of a birth date as lists of periods, each with a
 * start date, a number that RepeatedDigitSum reduces from parts of the birth date and the period's
 * date, and a reading key made of a prefix, that number and the language code. Monthly starts pull
 * the birth day back into shorter months, daily periods also carry a day class, and every loop
 * stops past the year 9999.
 */
#include "reports/schedule.h"

#include "core/digits.h"
#include "daily/day_class.h"

#include <algorithm>
#include <chrono>

namespace ori9 {

namespace {

constexpr int kLastYear = 9999;

// Day D of month m in year Y, moved back to the end of a shorter month. February
// follows the four-year rule of the schedule; a date that still does not exist
// (29/02 of a century year) falls back to the 28th.
Date MonthlyStart(int birthDay, int month, int year) {
    int day = birthDay;
    // A birthday on the 30th starts February's period on 29/02/2024 and on 28/02/2023; one on the
    // 31st starts April's period on the 30th.
    if (month == 2 && day >= 29) {
        day = year % 4 == 0 ? 29 : 28;
    } else if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11)) {
        day = 30;
    }
    Date date{day, month, year};
    // A day that the clamping above still leaves invalid becomes the month's last day.
    if (!IsCalendarDate(date)) {
        date.day = DaysInMonth(month, year);
    }
    return date;
}

Date FirstLeapBirthday(int startYear) {
    Date date{startYear % 4 == 0 ? 29 : 28, 2, startYear};
    if (!IsCalendarDate(date)) {
        date.day = 28;
    }
    return date;
}

} // namespace

std::vector<Period> YearlySchedule(const Date& birth, int startYear, int endYear,
                                   Language language) {
    std::vector<Period> periods;
    // The end year starts no period: SY 2020 and EY 2023 give the years from 2020, 2021 and 2022.
    const int count = endYear - startYear;
    if (count <= 0 || startYear < 1 || startYear > kLastYear) {
        return periods;
    }
    const bool leapBirthday = birth.day == 29 && birth.month == 2;
    Date start =
        leapBirthday ? FirstLeapBirthday(startYear) : Date{birth.day, birth.month, startYear};
    for (int i = 1; i <= count && start.year <= kLastYear; ++i) {
        Period period;
        period.start = start;
        period.number = RepeatedDigitSum(birth.day + birth.month + start.year % 100 +
                                         WeekdayValue(WeekdayIndex(start)));
        period.key = "Y-" + std::to_string(period.number) + LanguageCode(language);
        periods.push_back(period);
        if (leapBirthday) {
            // A 29 February birthday steps from 29/02/2024 by 365 days to 28/02/2025, and from
            // 28/02/2027 by 366 days to 29/02/2028.
            start = AddDays(start, start.year % 4 == 3 ? 366 : 365);
        } else {
            start.year += 1;
        }
    }
    return periods;
}

std::vector<Period> MonthlySchedule(const Date& birth, int startMonth, int startYear, int endYear,
                                    const Date& today, MonthlyVariant variant, Language language) {
    std::vector<Period> periods;
    if (startMonth < 1 || startMonth > 12) {
        return periods;
    }
    int count = 0;
    // A past start year moves up to this year and the end gains a year, with at least one year
    // listed: start 2020, end 2022 and today in 2024 give one year from 2024.
    if (variant == MonthlyVariant::Screen) {
        if (today.year > startYear) {
            startYear = today.year;
            endYear += 1;
        }
        count = std::max(endYear - startYear, 1);
    } else {
        // Both years move on by one when today is later; a start month before today's month then
        // moves the start a further year, while the count already worked out stays.
        if (today.year > startYear) {
            startYear += 1;
            endYear += 1;
        }
        count = endYear - startYear;
        if (startMonth < today.month) {
            startYear += 1;
        }
    }
    if (count <= 0 || startYear < 1) {
        return periods;
    }
    int month = startMonth;
    int year = startYear;
    // How many months the start month lies after the birth month, 0 to 11: birth month 8 and start
    // month 3 give 7.
    int monthIndex =
        startMonth >= birth.month ? startMonth - birth.month : startMonth - birth.month + 12;
    for (int i = 0; i < 12 * count && year <= kLastYear; ++i) {
        Period period;
        period.start = MonthlyStart(birth.day, month, year);
        period.number =
            RepeatedDigitSum(birth.day + birth.year % 100 + year % 100 + month + monthIndex);
        period.key = "MTH" + std::to_string(period.number) + LanguageCode(language);
        periods.push_back(period);
        // The index wraps along with the month, so it keeps counting months from the birth month.
        monthIndex = monthIndex == 11 ? 0 : monthIndex + 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return periods;
}

std::vector<Period> DailySchedule(const Date& birth, const Date& from, const Date& to,
                                  Language language) {
    std::vector<Period> periods;
    if (!IsCalendarDate(from) || !IsCalendarDate(to) || to < from) {
        return periods;
    }
    const std::chrono::sys_days first = ToSysDays(from);
    // At most kMaxDailyPeriods days, the first day included.
    const std::chrono::sys_days last =
        std::min(ToSysDays(to), first + std::chrono::days{kMaxDailyPeriods - 1});
    periods.reserve(static_cast<std::size_t>((last - first).count() + 1));
    // The birth date's share of every day's sum, worked out once.
    const int birthPart = birth.day + birth.month + birth.year % 100;
    for (std::chrono::sys_days at = first; at <= last; at += std::chrono::days{1}) {
        const Date day = ToDate(at);
        Period period;
        period.start = day;
        period.number = RepeatedDigitSum(birthPart + day.day + day.month + day.year % 100 +
                                         WeekdayValue(WeekdayIndex(day)));
        period.dayClass = VerdictCode(DayClass(period.number, day));
        // The key joins DLY, the language code, the number and the class letter, in that order.
        period.key = std::string("DLY") + LanguageCode(language) + std::to_string(period.number) +
                     period.dayClass;
        periods.push_back(period);
    }
    return periods;
}

} // namespace ori9

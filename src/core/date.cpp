/*
 * Reads, checks and writes day/month/year dates, and does day arithmetic through
 * std::chrono::sys_days. Text passes two stages. PassesDateRule checks the typed shape with its
 * own four-year February rule. ReadDate then requires the century digits and a real Gregorian date
 * through IsCalendarDate. ToSysDays and ToDate carry a Date to chrono and back for day counts,
 * sums and weekdays. The leap-year and month-length helpers go through SameKindOfYear, so any int
 * year works.
 */
#include "core/date.h"

#include "core/digits.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace ori9 {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Callers keep at + 1 inside the text; PassesDateRule checks the length of 10 first.
std::optional<int> TwoDigits(std::string_view text, std::size_t at) {
    if (!IsDigit(text[at]) || !IsDigit(text[at + 1])) {
        return std::nullopt;
    }
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// The Gregorian calendar repeats every 400 years, and std::chrono::year holds only the years
// -32767..32767: any int year is carried to the one of the same kind within 0..399.
std::chrono::year SameKindOfYear(int year) {
    // The double modulo keeps negative years in range while keeping leap status: -1 gives 399
    // (neither is leap), and 2024 gives 24 (both are leap).
    return std::chrono::year{(year % 400 + 400) % 400};
}

} // namespace

std::chrono::sys_days ToSysDays(const Date& date) {
    return std::chrono::sys_days{std::chrono::year{date.year} /
                                 std::chrono::month{static_cast<unsigned>(date.month)} /
                                 std::chrono::day{static_cast<unsigned>(date.day)}};
}

Date ToDate(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return Date{static_cast<int>(static_cast<unsigned>(ymd.day())),
                static_cast<int>(static_cast<unsigned>(ymd.month())), static_cast<int>(ymd.year())};
}

bool PassesDateRule(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') {
        return false;
    }
    const auto day = TwoDigits(text, 0);
    const auto month = TwoDigits(text, 3);
    const auto yearTail = TwoDigits(text, 8);
    if (!day || !month || !yearTail) {
        return false;
    }
    // Only upper bounds are checked, so day or month 00 passes this rule; ReadDate then rejects
    // them through IsCalendarDate.
    if (*month > 12) {
        return false;
    }
    const int longest = *month == 2                                                   ? 29
                        : (*month == 4 || *month == 6 || *month == 9 || *month == 11) ? 30
                                                                                      : 31;
    if (*day > longest) {
        return false;
    }
    // Only the last two year digits are seen here, so 29/02/1900 passes (00 is divisible by 4) and
    // is refused later by ReadDate.
    if (*month == 2 && *day == 29 && *yearTail % 4 != 0) {
        return false;
    }
    return true;
}

std::optional<Date> ReadDate(std::string_view text) {
    if (!PassesDateRule(text)) {
        return std::nullopt;
    }
    // PassesDateRule reads only positions 0-1, 3-4 and 8-9, so the century digits are checked
    // here.
    for (std::size_t at : {6u, 7u}) {
        if (!IsDigit(text[at])) {
            return std::nullopt;
        }
    }
    Date date;
    date.day = *TwoDigits(text, 0);
    date.month = *TwoDigits(text, 3);
    date.year = *TwoDigits(text, 6) * 100 + *TwoDigits(text, 8);
    if (!IsCalendarDate(date)) {
        return std::nullopt;
    }
    return date;
}

bool IsLeapYear(int year) {
    return SameKindOfYear(year).is_leap();
}

int DaysInMonth(int month, int year) {
    if (month < 1 || month > 12) {
        return 0;
    }
    // For 1900 the year of the same kind is 300, which is not leap, so February ends on 28.
    const std::chrono::year_month_day_last last{SameKindOfYear(year) /
                                                std::chrono::month{static_cast<unsigned>(month)} /
                                                std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool IsCalendarDate(const Date& date) {
    // A month outside 1-12 makes DaysInMonth return 0, so the day check fails too.
    return date.year >= 1 && date.year <= 9999 && date.day >= 1 &&
           date.day <= DaysInMonth(date.month, date.year);
}

namespace {

// Fills count characters right to left with the lowest digits, zero-padded: value 5 with count 2
// writes '5' then '0', giving "05".
void PutDigits(char* at, int value, int count) {
    for (int i = count - 1; i >= 0; --i, value /= 10) {
        at[i] = static_cast<char>('0' + value % 10);
    }
}

} // namespace

std::string FormatDate(const Date& date) {
    // Written digit by digit: a long client list formats two dates a client, and printf
    // costs as much as the rest of the line.
    if (date.day >= 0 && date.day <= 99 && date.month >= 0 && date.month <= 99 && date.year >= 0 &&
        date.year <= 9999) {
        // Inside these ranges each field fits its slot, so the digits overwrite the template's
        // letters in place.
        std::string text = "dd/mm/yyyy";
        PutDigits(text.data(), date.day, 2);
        PutDigits(text.data() + 3, date.month, 2);
        PutDigits(text.data() + 6, date.year, 4);
        return text;
    }
    char buffer[32];
    // Negative or wider values take the printf path, which may print more characters than the
    // slots.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.day, date.month, date.year);
    return buffer;
}

long long DaysSinceEpoch(const Date& date) {
    // 01/01/1970 gives 0, and earlier dates give negative counts.
    return ToSysDays(date).time_since_epoch().count();
}

Date DateFromDays(long long days) {
    return ToDate(std::chrono::sys_days{std::chrono::days{days}});
}

Date AddDays(const Date& date, long long days) {
    return ToDate(ToSysDays(date) + std::chrono::days{days});
}

long long DaysBetween(const Date& from, const Date& to) {
    return (ToSysDays(to) - ToSysDays(from)).count();
}

int WeekdayIndex(const Date& date) {
    // c_encoding(): Sunday 0 ... Saturday 6.
    return static_cast<int>(std::chrono::weekday{ToSysDays(date)}.c_encoding()) + 1;
}

int WeekdayValue(int weekdayIndex) {
    static constexpr std::array<int, 7> kValues = {1, 2, 9, 5, 3, 6, 8};
    // An index outside 1-7 gives 0 instead of reading past the table.
    if (weekdayIndex < 1 || weekdayIndex > 7) {
        return 0;
    }
    return kValues[static_cast<std::size_t>(weekdayIndex - 1)];
}

int BirthNumber(int dayOfMonth) {
    return RepeatedDigitSum(dayOfMonth);
}

std::string MonthName(int month) {
    static constexpr std::array<const char*, 12> kNames = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) {
        return {};
    }
    return kNames[static_cast<std::size_t>(month - 1)];
}

} // namespace ori9

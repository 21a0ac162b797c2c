/*
 * Tests the yearly, monthly and daily period schedules. Each test gives a birth date, a range, a
 * language and sometimes today's date, then checks the count of periods, their start dates as
 * day/month/year text, their numbers and their keys. The worked sums beside the checks show how
 * each number is reached. The monthly tests also cover how the screen and paper variants move a
 * range that starts in the past.
 */
#include "reports/schedule.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

// Formats each period's start in schedule order, so a whole schedule can be compared with one list
// of strings.
std::vector<std::string> Starts(const std::vector<Period>& periods) {
    std::vector<std::string> starts;
    for (const Period& period : periods)
        starts.push_back(FormatDate(period.start));
    return starts;
}

// The end year is exclusive: 2003 to 2005 gives periods starting in 2003 and 2004 only.
TEST(YearlySchedule, OnePeriodPerYearBeforeTheEndYear) {
    const auto periods = YearlySchedule({15, 8, 1960}, 2003, 2005, Language::English);
    ASSERT_EQ(periods.size(), 2u);
    // Each yearly period starts on the birthday in its own year.
    EXPECT_EQ(FormatDate(periods[0].start), "15/08/2003");
    EXPECT_EQ(periods[0].number, 5); // 15 + 8 + 3 + Friday 6 = 32
    // A yearly key is "Y-", the period number, then the language code letter.
    EXPECT_EQ(periods[0].key, "Y-5E");
    EXPECT_EQ(periods[1].number, 1); // 15 + 8 + 4 + Sunday 1 = 28
    // A range whose start equals its end gives no periods, and so does one whose start is after
    // its end.
    EXPECT_TRUE(YearlySchedule({15, 8, 1960}, 2005, 2005, Language::English).empty());
    EXPECT_TRUE(YearlySchedule({15, 8, 1960}, 2006, 2005, Language::English).empty());
}

// 2005 to 2009 gives four periods. Only 2008 has a 29 February, so only that period starts on the
// 29th.
TEST(YearlySchedule, LeapDayBirthdaysFallOnTheTwentyEighthInCommonYears) {
    const auto periods = YearlySchedule({29, 2, 1960}, 2005, 2009, Language::Hindi);
    EXPECT_EQ(Starts(periods),
              (std::vector<std::string>{"28/02/2005", "28/02/2006", "28/02/2007", "29/02/2008"}));
    // The key of a Hindi schedule ends in its language code 'H'.
    EXPECT_EQ(periods[0].key.back(), 'H');
    // The rule follows the year of each period: from 2008 the first start is the 29th and the next
    // one falls back to the 28th.
    EXPECT_EQ(Starts(YearlySchedule({29, 2, 1960}, 2008, 2010, Language::English)),
              (std::vector<std::string>{"29/02/2008", "28/02/2009"}));
}

// With equal start and end years the count is 0 and is raised to 1, so the schedule covers 12
// months from April. A birth day of 31 is cut to each month's last day: 30 April, 31 May, 28
// February.
TEST(MonthlySchedule, OnScreenAStartInThePastMovesToThisYear) {
    const Date today{10, 1, 2025};
    const auto periods = MonthlySchedule({31, 1, 1975}, 4, 2025, 2025, today,
                                         MonthlyVariant::Screen, Language::English);
    ASSERT_EQ(periods.size(), 12u); // a count of 0 is raised to 1
    EXPECT_EQ(FormatDate(periods[0].start), "30/04/2025");
    EXPECT_EQ(FormatDate(periods[1].start), "31/05/2025");
    // Index 10 is February, the eleventh month counted from April, and it falls in the next year.
    EXPECT_EQ(FormatDate(periods[10].start), "28/02/2026");
    // k is 3 for April and 4 for May: 31 + 75 + 25 + 4 + 3 = 138 -> 3; 31 + 75 + 25 + 5 + 4 = 140
    // -> 5
    EXPECT_EQ(periods[0].key, "MTH3E");
    EXPECT_EQ(periods[1].key, "MTH5E");

    // A start year of 2020 comes before today's 2025, so the first period moves to 2025. The count
    // of one year, 2021 - 2020, still gives 12 months.
    const auto fromPast = MonthlySchedule({31, 1, 1975}, 4, 2020, 2021, today,
                                          MonthlyVariant::Screen, Language::English);
    EXPECT_EQ(fromPast.size(), 12u);
    EXPECT_EQ(fromPast[0].start.year, 2025);
}

// k counts months from the birth month and wraps past December, so the birth month itself gives 0.
TEST(MonthlySchedule, TheMonthIndexStartsAtZeroForTheBirthMonth) {
    const Date today{1, 1, 2004};
    const auto periods = MonthlySchedule({30, 3, 1980}, 1, 2004, 2005, today,
                                         MonthlyVariant::Screen, Language::English);
    // January: k = 1 - 3 + 12 = 10; 30 + 80 + 4 + 1 + 10 = 125 -> 8
    EXPECT_EQ(periods[0].number, 8);
    // March: k = 0; 30 + 80 + 4 + 3 + 0 = 117 -> 9
    EXPECT_EQ(periods[2].number, 9);
    // Day 30 is cut to 29 in February 2004 because 2004 is a leap year.
    EXPECT_EQ(FormatDate(periods[1].start), "29/02/2004");
}

// The paper variant moves both years and so keeps their distance. It also skips a year when the
// start month has already passed in today's year.
TEST(MonthlySchedule, OnPaperBothYearsMoveAndAPastMonthSkipsAYear) {
    const Date today{15, 6, 2025};
    const auto periods = MonthlySchedule({5, 5, 1990}, 3, 2024, 2026, today, MonthlyVariant::Paper,
                                         Language::English);
    // SY 2024 -> 2025, EY -> 2027, count 2, then March is before June: SY 2026.
    ASSERT_EQ(periods.size(), 24u);
    EXPECT_EQ(FormatDate(periods[0].start), "05/03/2026");
    // On paper, a start month of July with equal years 2025 and 2025 gives no periods. The screen
    // variant would raise that count of 0 to 1.
    EXPECT_TRUE(MonthlySchedule({5, 5, 1990}, 7, 2025, 2025, today, MonthlyVariant::Paper,
                                Language::English)
                    .empty());
}

// The daily range is inclusive at both ends. A key is "DLY", the language code, the period number,
// then a day-class letter.
TEST(DailySchedule, EveryDayOfTheRangeWithItsClass) {
    const auto one = DailySchedule({15, 8, 1975}, {10, 3, 2024}, {10, 3, 2024}, Language::English);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].key, "DLYE1F");

    const auto year = DailySchedule({15, 8, 1975}, {1, 1, 2024}, {31, 12, 2024}, Language::Hindi);
    // 2024 is a leap year, so the whole year has 366 days and each day gets one period.
    EXPECT_EQ(year.size(), 366u);
    for (const Period& period : year) {
        EXPECT_GE(period.number, 1);
        EXPECT_LE(period.number, 9);
        EXPECT_EQ(period.key.substr(0, 4), "DLYH");
    }
    // A from-date one day after the to-date gives nothing.
    EXPECT_TRUE(
        DailySchedule({15, 8, 1975}, {2, 1, 2024}, {1, 1, 2024}, Language::English).empty());
}

// Month 13 cannot be used, and neither can 31 April, which is not a real date. Both give an empty
// schedule rather than an error.
TEST(Schedules, UnusableInputsGiveNoPeriods) {
    EXPECT_TRUE(MonthlySchedule({5, 5, 1990}, 13, 2025, 2026, {1, 1, 2025}, MonthlyVariant::Screen,
                                Language::English)
                    .empty());
    EXPECT_TRUE(
        DailySchedule({5, 5, 1990}, {31, 4, 2025}, {1, 5, 2025}, Language::English).empty());
}

} // namespace
} // namespace ori9

/*
 * Tests the lucky-day tools against the daily reading functions. MonthCalendar must give one entry
 * per day of a month, and each entry's weekday, daily number and verdict must match WeekdayIndex,
 * DailyNumber and DayClass for the same birth date. NextFavourableDays must return only favourable
 * days, in date order, with none skipped from the start date on. Months 0 and 13, years 999 and
 * 10000, and counts outside 1 to kMostLuckyDays all give an empty vector. StepMonth must roll the
 * month over the year's end.
 */
#include "tools/lucky_calendar.h"

#include "daily/daily_prediction.h"
#include "daily/day_class.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

// Fixed birth date for the tests that check agreement with the rule rather than a worked number.
const Date kBirth{15, 8, 1975};

TEST(MonthCalendar, EveryDayOfAYearAgreesWithTheDailyGeneralRule) {
    // 2028 has a 29-day February, so the day counter must reach 366 for it.
    for (const int year : {2026, 2028}) { // a common year and a leap year
        int days = 0;
        for (int month = 1; month <= 12; ++month) {
            const std::vector<CalendarDay> calendar = MonthCalendar(kBirth, month, year);
            // Stopping on a wrong month length keeps the index loop below inside the vector.
            ASSERT_EQ(static_cast<int>(calendar.size()), DaysInMonth(month, year));
            for (std::size_t i = 0; i < calendar.size(); ++i) {
                const CalendarDay& day = calendar[i];
                // Entry i must be day i+1, so the calendar starts on the 1st and has no gaps.
                const Date expected{static_cast<int>(i) + 1, month, year};
                ASSERT_EQ(day.date, expected);
                const DailyReading reading = ReadDay(kBirth, expected);
                EXPECT_EQ(day.reading.weekday, WeekdayIndex(expected)) << FormatDate(expected);
                EXPECT_EQ(day.reading.dailyNumber, DailyNumber(kBirth, expected));
                // The verdict is rebuilt from ReadDay's daily number, tying the calendar to the
                // general rule rather than to stored values.
                EXPECT_EQ(day.reading.verdict, DayClass(reading.dailyNumber, expected))
                    << FormatDate(expected);
                ++days;
            }
        }
        EXPECT_EQ(days, IsLeapYear(year) ? 366 : 365);
    }
}

TEST(MonthCalendar, WorkedDay) {
    // Born 01/01/2000: 1+1+00, plus 1+9+24 for 01/09/2024, plus 1 for its Sunday = 37 -> 1;
    // a Sunday the 1st is favourable for 1.
    const std::vector<CalendarDay> september = MonthCalendar({1, 1, 2000}, 9, 2024);
    // This guards the september[0] reads below.
    ASSERT_FALSE(september.empty());
    EXPECT_EQ(september[0].reading.weekday, 1);
    EXPECT_EQ(september[0].reading.dailyNumber, 1);
    EXPECT_EQ(september[0].reading.verdict, Verdict::Favourable);
}

TEST(MonthCalendar, RefusesMonthsAndYearsOutsideTheCalendar) {
    EXPECT_TRUE(MonthCalendar(kBirth, 0, 2026).empty());
    EXPECT_TRUE(MonthCalendar(kBirth, 13, 2026).empty());
    // Years below 1000 or above 9999 give an empty vector rather than being clamped.
    EXPECT_TRUE(MonthCalendar(kBirth, 1, 999).empty());
    EXPECT_TRUE(MonthCalendar(kBirth, 1, 10000).empty());
}

TEST(NextFavourableDays, SkipsNeutralAndUnfavourableDaysAndMissesNone) {
    struct Case {
        Date birth;
        Date from;
        int count;
    };
    // The third case starts on 25/12/2027, so 20 finds must carry the search into 2028.
    const Case cases[] = {
        {kBirth, {12, 12, 2026}, 10},
        {{1, 1, 2000}, {1, 9, 2024}, 3},
        {{29, 2, 1988}, {25, 12, 2027}, 20}, // runs over a year's end
    };
    for (const Case& c : cases) {
        const std::vector<CalendarDay> found = NextFavourableDays(c.birth, c.from, c.count);
        ASSERT_EQ(static_cast<int>(found.size()), c.count);
        // The walk starts at the start date. Any favourable day the search skipped would fail the
        // check inside the loop.
        Date day = c.from;
        for (const CalendarDay& lucky : found) {
            // Every day before the next one found is not favourable.
            for (; day < lucky.date; day = AddDays(day, 1)) {
                EXPECT_NE(ReadDay(c.birth, day).verdict, Verdict::Favourable) << FormatDate(day);
            }
            EXPECT_EQ(lucky.reading.verdict, Verdict::Favourable);
            EXPECT_EQ(ReadDay(c.birth, lucky.date).verdict, Verdict::Favourable);
            // When the found dates are in order, the inner loop stops with day equal to
            // lucky.date, so this step moves the walk just past it.
            day = AddDays(day, 1);
        }
    }
}

TEST(NextFavourableDays, CountsTheStartDayAndRefusesBadCounts) {
    // 01/09/2024 is itself favourable for this birth date, so a count of 1 returns the start day:
    // the search includes it.
    const std::vector<CalendarDay> found = NextFavourableDays({1, 1, 2000}, {1, 9, 2024}, 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].date, (Date{1, 9, 2024}));
    EXPECT_TRUE(NextFavourableDays(kBirth, {1, 1, 2026}, 0).empty());
    // kMostLuckyDays is the largest count allowed. One more gives nothing, and exactly that many
    // gives a full list.
    EXPECT_TRUE(NextFavourableDays(kBirth, {1, 1, 2026}, kMostLuckyDays + 1).empty());
    EXPECT_EQ(static_cast<int>(NextFavourableDays(kBirth, {1, 1, 2026}, kMostLuckyDays).size()),
              kMostLuckyDays);
}

TEST(NextFavourableDays, StopsAtTheEndOfTheCalendar) {
    // Only 12 days remain after 20/12/9999, so fewer than 50 can be found. The search stops at the
    // last day instead of running into year 10000.
    const std::vector<CalendarDay> found = NextFavourableDays(kBirth, {20, 12, 9999}, 50);
    EXPECT_LT(found.size(), 50u);
    for (const CalendarDay& day : found) {
        EXPECT_EQ(day.date.year, 9999);
    }
}

TEST(StepMonth, CrossesYears) {
    // December plus one gives January of the next year, and January minus one gives December of
    // the year before.
    EXPECT_EQ(StepMonth({12, 2026}, 1), (CalendarMonth{1, 2027}));
    EXPECT_EQ(StepMonth({1, 2027}, -1), (CalendarMonth{12, 2026}));
    EXPECT_EQ(StepMonth({6, 2026}, 1), (CalendarMonth{7, 2026}));
}

} // namespace
} // namespace ori9

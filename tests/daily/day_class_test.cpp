/*
 * Tests the day classification rules. DayClass rates a number's row against a date, and
 * VerdictCode turns the verdict into F, N or U. DayTable holds each row's lucky days, ReadDay
 * works out a person's weekday, daily number and verdict for a date, and DailyGeneralKey and
 * ShareAdviceForScreen turn those results into section keys and advice lines.
 */
#include "daily/daily_prediction.h"
#include "daily/day_class.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

// k picks the DayTable row; expected is the verdict letter F, N or U.
struct DayCase {
    int k;
    Date date;
    char expected;
};

// The cases show the rule. A day is F only when both its weekday and its day of the month are
// lucky for row k, N when just one of them is, and U when neither is.
TEST(DayClass, NeedsBothALuckyWeekdayAndALuckyDayForFavourable) {
    // 1 September 2024 is a Sunday; 2 September a Monday.
    const DayCase cases[] = {
        {1, {1, 9, 2024}, 'F'},  // Sunday the 1st
        {1, {1, 4, 2024}, 'N'},  // Monday the 1st: lucky day only
        {1, {2, 6, 2024}, 'N'},  // Sunday the 2nd: lucky weekday only
        {1, {2, 9, 2024}, 'U'},  // Monday the 2nd: neither
        {8, {3, 10, 2024}, 'F'}, // Thursday the 3rd
        {8, {1, 3, 2024}, 'U'},  // Friday the 1st
        {9, {2, 4, 2024}, 'F'},  // Tuesday the 2nd
        {9, {5, 3, 2024}, 'N'},  // Tuesday the 5th
        {9, {5, 6, 2024}, 'U'},  // Wednesday the 5th
    };
    for (const DayCase& c : cases) {
        EXPECT_EQ(VerdictCode(DayClass(c.k, c.date)), c.expected)
            << c.k << " " << FormatDate(c.date);
    }
}

TEST(DayTable, LateDaysBelongOnlyToTheirRows) {
    // Collects every row from 1 to 9 whose lucky days include the given day of the month.
    auto rowsWithDay = [](int day) {
        std::vector<int> rows;
        for (int k = 1; k <= 9; ++k) {
            if (DayTable(k).luckyDays.contains(day))
                rows.push_back(k);
        }
        return rows;
    };
    EXPECT_EQ(rowsWithDay(31), (std::vector<int>{2, 4}));
    EXPECT_EQ(rowsWithDay(30), (std::vector<int>{3, 8, 9}));
    EXPECT_EQ(rowsWithDay(29), (std::vector<int>{4, 6, 7, 9}));
    // Rows are numbered 1 to 9; asking for row 0 throws std::out_of_range instead of returning an
    // empty row.
    EXPECT_THROW(DayTable(0), std::out_of_range);
}

TEST(DailyNumber, WorksTheDaysOfAPersonForward) {
    const Date birth{15, 8, 1975};
    const DailyReading sunday = ReadDay(birth, {10, 3, 2024}); // 136 -> 1
    // ReadDay numbers the weekdays so that a Sunday is 1.
    EXPECT_EQ(sunday.weekday, 1);
    EXPECT_EQ(sunday.dailyNumber, 1);
    EXPECT_EQ(sunday.verdict, Verdict::Favourable);
    // The key has the form "<number>-<verdict letter><language letter>".
    EXPECT_EQ(DailyGeneralKey(sunday.dailyNumber, sunday.verdict, Language::English), "1-FE");

    const DailyReading monday = ReadDay(birth, {11, 3, 2024}); // 138 -> 3
    EXPECT_EQ(monday.dailyNumber, 3);
    EXPECT_EQ(monday.verdict, Verdict::Unfavourable);
    EXPECT_EQ(DailyGeneralKey(monday.dailyNumber, monday.verdict, Language::Hindi), "3-UH");
}

TEST(ShareAdvice, SundaysAndBadDaysCancelTheList) {
    // A third argument of 1, the weekday ReadDay gives a Sunday, produces the upper-case CANCEL
    // key and the day-name line even on a favourable day.
    const ShareAdvice sunday = ShareAdviceForScreen(1, Verdict::Favourable, 1, Language::English);
    EXPECT_EQ(sunday.key, "CANCEL");
    EXPECT_EQ(sunday.line, std::string(49, ' ') + "S  U  N  D  A Y" + std::string(7, ' '));

    // An unfavourable verdict gives the lower-case "cancel" key no matter what the number is.
    const ShareAdvice bad = ShareAdviceForScreen(3, Verdict::Unfavourable, 2, Language::English);
    EXPECT_EQ(bad.key, "cancel");
    EXPECT_EQ(bad.line, std::string(18, ' ') + "DON't SELL OR PURCHASE ANY SHARE. ");

    // Favourable and neutral days both point at the "NO_<number><language>" share section; only
    // the advice line tells them apart.
    const ShareAdvice good = ShareAdviceForScreen(4, Verdict::Favourable, 3, Language::Hindi);
    EXPECT_EQ(good.key, "NO_4H");
    const ShareAdvice neutral = ShareAdviceForScreen(4, Verdict::Neutral, 3, Language::English);
    EXPECT_EQ(neutral.key, "NO_4E");
    EXPECT_EQ(neutral.line,
              std::string(9, ' ') + "YOU CAN PURCHASE THE FOLLOWING SHARES IF YOU LIKE.");
}

} // namespace
} // namespace ori9

#include "core/date.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

struct RuleCase {
    const char* text;
    bool passesRule;
    bool isDate;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class DateRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(DateRuleTest, DecidesLikeTheDateRuleAndTheCalendar) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(PassesDateRule(c.text), c.passesRule) << c.text;
    EXPECT_EQ(ReadDate(c.text).has_value(), c.isDate) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateRuleTest,
    ::testing::Values(RuleCase{"31/04/1990", false, false}, RuleCase{"30/04/1990", true, true},
                      RuleCase{"29/02/1991", false, false}, RuleCase{"29/02/1992", true, true},
                      RuleCase{"29/02/2000", true, true}, RuleCase{"30/02/1992", false, false},
                      RuleCase{"31/12/1999", true, true}, RuleCase{"32/01/1999", false, false},
                      RuleCase{"1/1/1990", false, false}, RuleCase{"01-01-1990", false, false},
                      RuleCase{"01/13/1990", false, false}, RuleCase{" 01/01/1990", false, false},
                      // passes the rule but is no calendar date: refused as a date
                      RuleCase{"29/02/1900", true, false}, RuleCase{"00/05/1990", true, false},
                      RuleCase{"12/00/1990", true, false},
                      // non-digits where digits belong
                      RuleCase{"1a/05/1990", false, false}, RuleCase{"12/05/19x0", false, false},
                      RuleCase{"12/05/19\xc3\xa9", false, false}, RuleCase{"", false, false}));

TEST(ReadDate, ReadsDayMonthYearWhateverTheLocale) {
    EXPECT_EQ(ReadDate("03/11/1987"), (Date{3, 11, 1987}));
}

TEST(BirthNumber, ReducesTheDayOfTheMonth) {
    const int expected[32] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6,
                              7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(BirthNumber(day), expected[day]) << day;
    }
}

TEST(Weekday, IsSundayOneFromTheDateItself) {
    EXPECT_EQ(WeekdayIndex({10, 3, 2024}), 1); // Sunday
    EXPECT_EQ(WeekdayIndex({11, 3, 2024}), 2);
    EXPECT_EQ(WeekdayIndex({15, 8, 2003}), 6); // Friday
    EXPECT_EQ(WeekdayIndex({1, 1, 1900}), 2);  // Monday
    const int values[] = {1, 2, 9, 5, 3, 6, 8};
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(WeekdayValue(day), values[day - 1]);
    }
}

TEST(DateArithmetic, StepsOverMonthAndYearEnds) {
    EXPECT_EQ(AddDays({1, 3, 2024}, -1), (Date{29, 2, 2024}));
    EXPECT_EQ(AddDays({31, 12, 2024}, 1), (Date{1, 1, 2025}));
    EXPECT_EQ(AddDays({28, 2, 2007}, 366), (Date{29, 2, 2008}));
    EXPECT_LT((Date{31, 12, 2023}), (Date{1, 1, 2024}));
    EXPECT_EQ(FormatDate({5, 8, 975}), "05/08/0975");
}

TEST(DateText, IsTwoDigitsOfDayAndMonthAndFourOfTheYear) {
    const struct {
        Date date;
        const char* text;
    } cases[] = {
        {{5, 8, 975}, "05/08/0975"},
        {{31, 12, 1999}, "31/12/1999"},
        {{1, 1, 0}, "01/01/0000"},
        {{29, 2, 2024}, "29/02/2024"},
        {{10, 10, 9999}, "10/10/9999"},
        {{0, 0, 1}, "00/00/0001"},
        // Beyond the widths: written whole, as printf writes them.
        {{1, 1, 10000}, "01/01/10000"},
        {{1, 1, -1}, "01/01/-001"},
        {{-1, 100, 2000}, "-1/100/2000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDate(c.date), c.text) << c.text;
    }
}

TEST(Calendar, LeapYearsAndMonthLengthsAreGregorian) {
    const struct {
        int year;
        bool leap;
    } years[] = {{1900, false}, {2000, true},  {2023, false}, {2024, true}, {2100, false},
                 {1600, true},  {4, true},     {1, false},    {0, true},    {-4, true},
                 {-100, false}, {40000, true}, {40100, false}};
    for (const auto& y : years) {
        EXPECT_EQ(IsLeapYear(y.year), y.leap) << y.year;
        EXPECT_EQ(DaysInMonth(2, y.year), y.leap ? 29 : 28) << y.year;
    }
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(DaysInMonth(month, 2023), lengths[month - 1]) << month;
    }
    EXPECT_EQ(DaysInMonth(0, 2024), 0);
    EXPECT_EQ(DaysInMonth(13, 2024), 0);
}

TEST(DateArithmetic, CountsTheDaysBetweenTwoDates) {
    EXPECT_EQ(DaysBetween({1, 1, 1970}, {1, 1, 1970}), 0);
    EXPECT_EQ(DaysBetween({28, 2, 2024}, {1, 3, 2024}), 2);
    EXPECT_EQ(DaysBetween({28, 2, 2023}, {1, 3, 2023}), 1);
    EXPECT_EQ(DaysBetween({1, 1, 2000}, {1, 1, 2100}), 36525); // 25 leap years, 2000 among them
    EXPECT_EQ(DaysBetween({1, 3, 2024}, {28, 2, 2024}), -2);
    EXPECT_EQ(DaysSinceEpoch({1, 1, 1970}), 0);
    EXPECT_EQ(DateFromDays(-1), (Date{31, 12, 1969}));
}

TEST(MonthName, NamesOneToTwelveOnly) {
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_EQ(MonthName(0), "");
    EXPECT_EQ(MonthName(13), "");
}

} // namespace
} // namespace ori9

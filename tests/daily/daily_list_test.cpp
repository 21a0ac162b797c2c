/*
 * Tests GeneralDailyList and ShareDailyList against two small data files that SetUp writes into a
 * fresh temporary folder before each test. The general file holds a "1-FE" section and a "3-UE"
 * section, and the share file holds one "NO_<n>E" section for each number 1 to 9. Each test gets a
 * DailyReading from ReadDay for one fixed birth date, builds a list for a language, and checks the
 * list's key, its items and its bold flag.
 */
#include "support/temp_folder.h"

#include "daily/daily_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ori9 {
namespace {

// With this birth date, 10/03/2024 reads as daily number 1, favourable, and 11/03/2024 as number
// 3, unfavourable, so the tests can name their sections in advance.
const Date kBirth{15, 8, 1975};

class DailyListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each section opens and closes on its own key line. "1-FE" holds a plain line, a line
        // beginning with a blank and a 200-character line; "3-UE" holds a blank-first line and
        // then a plain one, so the last line differs between the two sections.
        m_folder.Write("dmy.txt", "1-FE\nplain line\n bold line\n" + std::string(200, 'x') +
                                      "\n1-FE\n3-UE\n bold first\nplain last\n3-UE\n");
        std::string share;
        // Builds nine sections NO_1E to NO_9E, each holding the single line "shares of NO_<n>E",
        // so any daily number a reading yields finds a list.
        for (int number = 1; number <= 9; ++number) {
            const std::string key = "NO_" + std::to_string(number) + "E";
            share += key + "\nshares of " + key + "\n" + key + "\n";
        }
        m_folder.Write("dls.txt", share);
    }

    TempFolder m_folder;
    // Members are built in the order they are declared, so m_folder exists before its path is
    // passed here; swapping the two declarations would hand DataFolder the path of an unbuilt
    // folder.
    DataFolder m_data{m_folder.path()};
};

TEST_F(DailyListTest, GeneralLinesAreIndentedAndCutAndTheListTakesTheLastLinesBold) {
    const DailyList sunday =
        GeneralDailyList(ReadDay(kBirth, {10, 3, 2024}), Language::English, m_data);
    // The key joins the daily number, the verdict letter and the language letter.
    EXPECT_EQ(sunday.key, "1-FE");
    ASSERT_EQ(sunday.items.size(), 3u);
    EXPECT_EQ(sunday.items[0], "  plain line");
    EXPECT_EQ(sunday.items[1], "    bold line"); // three blanks before the line's own
    // The 200 x's come back cut to 150 and indented by the usual two blanks.
    EXPECT_EQ(sunday.items[2], "  " + std::string(150, 'x'));
    EXPECT_FALSE(sunday.bold);

    const DailyList monday =
        GeneralDailyList(ReadDay(kBirth, {11, 3, 2024}), Language::English, m_data);
    EXPECT_EQ(monday.key, "3-UE");
    EXPECT_EQ(monday.items, (std::vector<std::string>{"    bold first", "  plain last"}));
    // Both sections end on a plain line, and the list's bold flag comes out false for each.
    EXPECT_FALSE(monday.bold);

    const DailyList hindi =
        GeneralDailyList(ReadDay(kBirth, {10, 3, 2024}), Language::Hindi, m_data);
    // The same reading in Hindi asks for "1-FH". The file has no such section, so the result is an
    // empty list rather than an error.
    EXPECT_EQ(hindi.key, "1-FH");
    EXPECT_TRUE(hindi.items.empty()); // no section: an empty list
}

TEST_F(DailyListTest, ASundayShowsItsLineAndNoSharesWhateverTheClass) {
    const DailyReading sunday = ReadDay(kBirth, {10, 3, 2024});
    ASSERT_EQ(sunday.verdict, Verdict::Favourable);
    const DailyList list = ShareDailyList(sunday, Language::English, m_data);
    // A Sunday gives the upper-case "CANCEL" key whatever its verdict, followed by six
    // single-blank items and then the spaced-out day name.
    EXPECT_EQ(list.key, "CANCEL");
    ASSERT_EQ(list.items.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(list.items[i], " ");
    }
    EXPECT_EQ(list.items[6], std::string(49, ' ') + "S  U  N  D  A Y" + std::string(7, ' '));
}

TEST_F(DailyListTest, AnUnfavourableDayAdvisesToKeepAwayAndListsNoShares) {
    const DailyList list =
        ShareDailyList(ReadDay(kBirth, {11, 3, 2024}), Language::English, m_data);
    // An unfavourable weekday gives the lower-case "cancel" key, a blank spacer and a warning
    // line, with no shares listed.
    EXPECT_EQ(list.key, "cancel");
    EXPECT_EQ(list.items, (std::vector<std::string>{
                              " ", std::string(18, ' ') + "DON't SELL OR PURCHASE ANY SHARE. "}));
}

TEST_F(DailyListTest, FavourableAndNeutralDaysOfOneNumberListTheSameSharesUnderOtherAdvice) {
    // The first weekdays of 2024 on which one number falls favourable and neutral.
    std::vector<std::string> favourable[10], neutral[10];
    // Walks through 2024 one day at a time, skipping Sundays (weekday 1) and unfavourable days. It
    // files each day's items by verdict under its daily number, so the arrays have 10 slots for
    // numbers 1 to 9. It stops at the first number that has been seen both favourable and neutral;
    // a later day of the same class overwrites the earlier items.
    int number = 0;
    for (Date day{1, 1, 2024}; number == 0 && day.year == 2024; day = AddDays(day, 1)) {
        const DailyReading reading = ReadDay(kBirth, day);
        if (reading.weekday == 1 || reading.verdict == Verdict::Unfavourable) {
            continue;
        }
        auto& items =
            (reading.verdict == Verdict::Favourable ? favourable : neutral)[reading.dailyNumber];
        items = ShareDailyList(reading, Language::English, m_data).items;
        if (!favourable[reading.dailyNumber].empty() && !neutral[reading.dailyNumber].empty()) {
            number = reading.dailyNumber;
        }
    }
    ASSERT_NE(number, 0);
    // Both classes list the same share line. Only the advice line above it differs: 11 leading
    // blanks for selling, 9 for buying.
    const std::string shares = "  shares of NO_" + std::to_string(number) + "E";
    EXPECT_EQ(
        favourable[number],
        (std::vector<std::string>{
            " ", std::string(11, ' ') + "YOU CAN SELL THE FOLLOWING SHARES IF YOU LIKE.", shares}));
    EXPECT_EQ(neutral[number],
              (std::vector<std::string>{
                  " ", std::string(9, ' ') + "YOU CAN PURCHASE THE FOLLOWING SHARES IF YOU LIKE.",
                  shares}));
}

} // namespace
} // namespace ori9

/*
 * Runs the command-line tool through RunCliWith with the shipped context and checks the calendar,
 * lucky-days and screen-numbers commands. Successful runs are read as JSON through OutJson.
 * Refused runs must exit with the expected code and write nothing to standard output.
 */
#include "support/cli_json.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

// dd/mm/yyyy as yyyymmdd, which sorts as the days follow.
std::string SortableDate(const std::string& date) {
    // Needs exactly two-digit day and month: "12/12/2026" gives "2026" + "12" + "12" = "20261212",
    // so plain string comparison follows the order of the days.
    return date.substr(6) + date.substr(3, 2) + date.substr(0, 2);
}

TEST(CliCalendar, GivesEveryDayOfTheMonth) {
    const CliRun run = RunCliWith(
        {"calendar", "--dob", "01/01/2000", "--month", "9", "--year", "2024"}, ShippedContext());
    ASSERT_EQ(run.code, 0) << run.err;
    const auto days = OutJson(run)["days"];
    ASSERT_EQ(days.size(), 30u) << run.out; // September, 01 to 30
    EXPECT_EQ(days.front(), nlohmann::json::parse(R"({"date":"01/09/2024","weekday":"Sunday",)"
                                                  R"("daily_number":1,"class":"F"})"));
    EXPECT_EQ(days.back()["date"], "30/09/2024");
}

TEST(CliCalendar, RefusesBadInput) {
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // The expected codes separate a missing option (1, here no --year) from values given but
    // refused (2): day 32, month 13, a two-digit year, a count of zero, an unpadded date and a
    // numbers file that does not exist.
    const Case cases[] = {
        {{"calendar", "--dob", "32/01/2000", "--month", "9", "--year", "2024"}, 2},
        {{"calendar", "--dob", "01/01/2000", "--month", "13", "--year", "2024"}, 2},
        {{"calendar", "--dob", "01/01/2000", "--month", "9", "--year", "24"}, 2},
        {{"calendar", "--dob", "01/01/2000", "--month", "9"}, 1},
        {{"lucky-days", "--dob", "01/01/2000", "--from", "01/09/2024", "--count", "0"}, 2},
        {{"lucky-days", "--dob", "01/01/2000", "--from", "1/9/2024", "--count", "3"}, 2},
        {{"screen-numbers", "--dob", "01/01/2000", "--numbers", "/no/such/file"}, 2},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCliWith(c.args, ShippedContext());
        EXPECT_EQ(run.code, c.code) << c.args[1] << " " << run.err;
        // Whatever the code, a refused run writes nothing to standard output.
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliLuckyDays, GivesOnlyFavourableDays) {
    const CliRun run =
        RunCliWith({"lucky-days", "--dob", "15/08/1975", "--from", "12/12/2026", "--count", "5"},
                   ShippedContext());
    ASSERT_EQ(run.code, 0) << run.err;
    const auto days = OutJson(run)["days"];
    ASSERT_EQ(days.size(), 5u) << run.out;
    // Favourable days only, one after the other from the first day on (it may be one).
    std::string before = SortableDate("12/12/2026");
    // Each day must be favourable and strictly later than the one before, which also rules out
    // repeats; only the first may equal the --from date.
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i]["class"], "F") << days[i];
        const std::string date = SortableDate(days[i]["date"]);
        if (i == 0) {
            EXPECT_GE(date, before);
        } else {
            EXPECT_GT(date, before) << "days in order, each once";
        }
        before = date;
    }
}

TEST(CliScreenNumbers, RanksTheListAndReportsTheBadLine) {
    TempFolder folder;
    folder.Write("list.txt", "1234\n12#34\n12\n11\n");
    const CliRun run = RunCliWith({"screen-numbers", "--dob", "06/05/1990", "--numbers",
                                   (folder.path() / "list.txt").string()},
                                  ShippedContext());
    ASSERT_EQ(run.code, 0) << run.err;
    // The expected output puts F before N before U, and the unreadable line last with its line
    // number 2 kept. Totals are digit sums reduced to one digit, for example 1234 gives 1+2+3+4 =
    // 10, then 1+0 = 1. The comparison is byte for byte, including the doubled blank in the error
    // text.
    EXPECT_EQ(run.out,
              R"({"numbers":[)"
              R"({"line":3,"number":"12","total":3,"reduced":3,"verdict":"F"},)"
              R"({"line":4,"number":"11","total":2,"reduced":2,"verdict":"N"},)"
              R"({"line":1,"number":"1234","total":10,"reduced":1,"verdict":"U"},)"
              R"({"line":2,"number":"12#34","error":"You have entered special character  [ # ]"}]})"
              "\n");
}

} // namespace
} // namespace ori9

#include "cli/cli.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <string>

namespace ori9 {
namespace {

CliRun Cli(const std::vector<std::string>& args) {
    return RunCliWith(args, ShippedContext());
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(CliSuggestNames, AFavourableNameComesFirstWithNoChanges) {
    // RAM totals 7, favourable to the birth number 2 (born on the 2nd).
    const CliRun run =
        Cli({"suggest-names", "--name", "RAM", "--dob", "02/05/1990", "--limit", "3"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"candidates\":[{\"name\":\"RAM\",\"changes\":0,\"total\":7,"
                           "\"name_number\":7,\"verdict\":\"F\",\"bad\":false,"
                           "\"characteristic\":\""),
              std::string::npos)
        << run.out;
    EXPECT_EQ(Count(run.out, "\"changes\":"), 3u);
    EXPECT_EQ(Count(run.out, "\"bad\":false"), 4u) << run.out; // the name and its three spellings
}

TEST(CliSuggestNames, AnUnfavourableNameGetsCorrectedSpellingsOnly) {
    // RAM KUMAR totals 22 (name number 4), neutral to the birth number 2.
    const CliRun run = Cli({"suggest-names", "--name", "RAM KUMAR", "--dob", "11/05/1990"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.find("\"name\":\"RAM KUMAR\",\"changes\""), std::string::npos);
    EXPECT_EQ(Count(run.out, "\"changes\":"), 20u);
    EXPECT_EQ(Count(run.out, "\"verdict\":\"F\""), 20u);
    EXPECT_EQ(Count(run.out, "\"bad\":true"), 0u);
}

TEST(CliSuggestNames, RefusesBadInput) {
    const struct {
        std::vector<std::string> args;
        int code;
        std::string err;
    } cases[] = {
        {{"--name", "RAM-LAL", "--dob", "02/05/1990"}, 2, "You have entered special character\n"},
        {{"--name", "RAM", "--dob", "31/02/1990"},
         2,
         "Please enter PROPER date of birth - dd/mm/yyyy\n"},
        {{"--name", "RAM", "--dob", "02/05/1990", "--limit", "0"},
         2,
         "Please give a whole number from 1 for --limit\n"},
        {{"--name", "RAM", "--dob", "02/05/1990", "--limit", "x"},
         2,
         "Please give a whole number from 1 for --limit\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"suggest-names"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, c.code) << c.args[1];
        EXPECT_EQ(run.err, c.err) << c.args[1];
    }
    EXPECT_EQ(Cli({"suggest-names", "--dob", "02/05/1990"}).code, 1);
}

TEST(CliName, WorkingListsTheCountedLettersInOrder) {
    const CliRun run = Cli({"name", "R. AM"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"working\":[{\"char\":\"R\",\"value\":2},{\"char\":\"A\",\"value\":1},"
                           "{\"char\":\"M\",\"value\":4}]"),
              std::string::npos)
        << run.out;
}

} // namespace
} // namespace ori9

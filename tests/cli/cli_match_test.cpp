/*
 * Runs the print-match and letters commands through RunCliWith with the shipped context and checks
 * their JSON answers, layout texts, exit codes and stderr. The print-match tests check one
 * recommended couple's layout, and check that an empty name or an impossible date ends with exit 2
 * and the screen's message. The letters fixture writes three clients into a fresh temporary store
 * before each test and removes the folder afterwards. Its tests check which clients get a letter
 * in a month, the date a 29 February birthday gets in a common and in a leap year, and the
 * refusals.
 */
#include "cli/cli.h"
#include "store/client_store.h"
#include "support/cli_json.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace ori9 {
namespace {

// Every command here runs as if today were 10/01/2027, so a February letter falls in 2027, a
// common year, unless --today says otherwise.
CliRun Cli(const std::vector<std::string>& args) {
    CliContext context = ShippedContext();
    context.today = Date{10, 1, 2027};
    return RunCliWith(args, context);
}

TEST(CliPrintMatch, LayoutHasTheHeadingAndTheVerdict) {
    const CliRun run = Cli({"print-match", "--male-name", "RAM", "--male", "05/04/1980",
                            "--female-name", "SITA", "--female", "10/12/1982", "--layout"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto match = OutJson(run);
    EXPECT_EQ(match["key"], "RECO1E");
    EXPECT_EQ(match["total"], 50);
    const std::vector<std::string> texts = LayoutTexts(match);
    EXPECT_EQ(CountOf(texts, "SAGITTARIUS"), 1u); // her sign, 10/12
    EXPECT_EQ(CountOf(texts, "** RECOMMENDED **"), 1u);
    EXPECT_EQ(CountOf(texts, "Page - 1"), 1u);
}

TEST(CliPrintMatch, RefusesWithTheScreensMessages) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each case spoils one field of an otherwise valid couple: an empty male name, a day of 00,
    // and 29/02 in 1981, which is not a leap year.
    const Case cases[] = {
        {{"--male-name", "", "--male", "05/04/1980", "--female-name", "S", "--female",
          "10/12/1982"},
         "Please Type Male's Name"},
        {{"--male-name", "R", "--male", "00/04/1980", "--female-name", "S", "--female",
          "10/12/1982"},
         "Please Enter PROPER Date Of Birth (Male's) - dd/mm/yyyy"},
        {{"--male-name", "R", "--male", "05/04/1980", "--female-name", "S", "--female",
          "29/02/1981"},
         "Please Enter PROPER Date Of Birth (Female's) - dd/mm/yyyy"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"print-match"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("--layout");
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

class CliLetters : public testing::Test {
  protected:
    CliLetters() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ori9-letters-XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside the buffer itself, so it is given the writable data
        // of a non-const string, and each test gets a folder of its own.
        folder = mkdtemp(pattern.data());
        ClientStore store(folder / "Base");
        // Clients 7 and 9 are born in February, RAM on 29/02 of a leap year, and client 8 in
        // August; the letters tests choose among them by month or by --ref.
        store.AppendAll({
            {7, "RAM", {29, 2, 1980}, {1, 1, 2026}, "12 MALL ROAD", "", "DELHI"},
            {8, "SITA", {15, 8, 1975}, {1, 1, 2026}, "3 PARK STREET", "", "AGRA"},
            {9, "MOHAN", {3, 2, 1990}, {1, 1, 2026}, "9 RING ROAD", "", "PUNE"},
        });
    }
    ~CliLetters() override {
        // The error_code overload keeps the destructor from throwing when the folder cannot be
        // removed.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_F(CliLetters, OneEntryPerLetterOfTheMonth) {
    const CliRun run = Cli({"letters", "--store", folder.string(), "--month", "2", "--layout"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto letters = OutJson(run)["letters"];
    // Only the two February births are chosen for month 2, in order of their reference numbers.
    ASSERT_EQ(letters.size(), 2u);
    // RAM (7, born 29/02) gets 28/02 of a common year; MOHAN (9) is the other.
    EXPECT_EQ(letters[0]["ref_no"], 7);
    EXPECT_EQ(letters[0]["letter_date"], "28/02/2027");
    EXPECT_EQ(letters[1]["ref_no"], 9);
    // The registration line is checked in both letters, so each layout is tied to its own client
    // and not to the other one.
    EXPECT_EQ(CountOf(LayoutTexts(letters[1]), "Registration No.   : 9"), 1u);
    EXPECT_EQ(CountOf(LayoutTexts(letters[0]), "Registration No.   : 9"), 0u);
    // --today 01/01/2028 moves the letter into a leap year, so RAM's birthday keeps its 29/02.
    const CliRun leap = Cli(
        {"letters", "--store", folder.string(), "--ref", "7", "--today", "01/01/2028", "--layout"});
    ASSERT_EQ(leap.code, 0) << leap.err;
    const auto leapLetters = OutJson(leap)["letters"];
    ASSERT_EQ(leapLetters.size(), 1u);
    EXPECT_EQ(leapLetters[0]["ref_no"], 7);
    EXPECT_EQ(leapLetters[0]["letter_date"], "29/02/2028");
}

TEST_F(CliLetters, RefusesAnEmptyChoiceAndAMissingStore) {
    // No client is born in December, so the empty choice is told on stderr.
    EXPECT_EQ(Cli({"letters", "--store", folder.string(), "--month", "12", "--layout"}).err,
              "No Record to print\n");
    // Month 13 and a store that does not exist are refused with exit 2, while a line with neither
    // --month nor --ref ends with exit 1.
    EXPECT_EQ(Cli({"letters", "--store", folder.string(), "--month", "13", "--layout"}).code, 2);
    EXPECT_EQ(
        Cli({"letters", "--store", (folder / "none").string(), "--ref", "7", "--layout"}).code, 2);
    EXPECT_EQ(Cli({"letters", "--store", folder.string(), "--layout"}).code, 1);
}

} // namespace
} // namespace ori9

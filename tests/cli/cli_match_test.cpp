#include "cli/cli.h"
#include "store/client_store.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace ori9 {
namespace {

CliRun Cli(const std::vector<std::string>& args) {
    CliContext context = ShippedContext();
    context.today = Date{10, 1, 2027};
    return RunCliWith(args, context);
}

TEST(CliPrintMatch, LayoutHasTheHeadingAndTheVerdict) {
    const CliRun run = Cli({"print-match", "--male-name", "RAM", "--male", "05/04/1980",
                            "--female-name", "SITA", "--female", "10/12/1982", "--layout"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("{\"key\":\"RECO1E\",\"total\":50,\"pages\":", 0), 0u);
    EXPECT_NE(run.out.find("\"text\":\"SAGITTARIUS\""), std::string::npos);
    EXPECT_NE(run.out.find("\"text\":\"** RECOMMENDED **\""), std::string::npos);
    EXPECT_NE(run.out.find("\"text\":\"Page - 1\""), std::string::npos);
}

TEST(CliPrintMatch, RefusesWithTheScreensMessages) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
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
        folder = mkdtemp(pattern.data());
        ClientStore store(folder / "Base");
        store.AppendAll({
            {7, "RAM", {29, 2, 1980}, {1, 1, 2026}, "12 MALL ROAD", "", "DELHI"},
            {8, "SITA", {15, 8, 1975}, {1, 1, 2026}, "3 PARK STREET", "", "AGRA"},
            {9, "MOHAN", {3, 2, 1990}, {1, 1, 2026}, "9 RING ROAD", "", "PUNE"},
        });
    }
    ~CliLetters() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_F(CliLetters, OneEntryPerLetterOfTheMonth) {
    const CliRun run = Cli({"letters", "--store", folder.string(), "--month", "2", "--layout"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["letters"].size(), 2u);
    EXPECT_NE(run.out.find("{\"ref_no\":7,\"letter_date\":\"28/02/2027\",\"pages\":"),
              std::string::npos);
    EXPECT_NE(run.out.find("\"text\":\"Registration No.   : 9\""), std::string::npos);
    const CliRun leap = Cli(
        {"letters", "--store", folder.string(), "--ref", "7", "--today", "01/01/2028", "--layout"});
    ASSERT_EQ(leap.code, 0) << leap.err;
    EXPECT_EQ(nlohmann::json::parse(leap.out)["letters"].size(), 1u);
    EXPECT_NE(leap.out.find("\"letter_date\":\"29/02/2028\""), std::string::npos);
}

TEST_F(CliLetters, RefusesAnEmptyChoiceAndAMissingStore) {
    EXPECT_EQ(Cli({"letters", "--store", folder.string(), "--month", "12", "--layout"}).err,
              "No Record to print\n");
    EXPECT_EQ(Cli({"letters", "--store", folder.string(), "--month", "13", "--layout"}).code, 2);
    EXPECT_EQ(
        Cli({"letters", "--store", (folder / "none").string(), "--ref", "7", "--layout"}).code, 2);
    EXPECT_EQ(Cli({"letters", "--store", folder.string(), "--layout"}).code, 1);
}

} // namespace
} // namespace ori9

// A letterhead that cannot be read stops the printouts that carry it (exit 2, the reason
// on stderr) instead of printing them without the practice's name and address.
#include "cli/cli.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace ori9 {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

TEST(CliLetterheadRead, ADamagedLetterheadPageIsToldAndNothingIsPrinted) {
    const TempFolder folder;
    CliContext context{ORI9_BUILT_DATA, Date{13, 12, 2026}, ORI9_BIN_DIR "/Data"};
    int printed = 0;
    context.writePdf = [&printed](const std::filesystem::path&,
                                  const std::function<void(PrintDevice&)>&) { ++printed; };
    const auto cli = [&](std::vector<std::string> args) {
        args.push_back("--store");
        args.push_back(folder.path().string());
        std::ostringstream out, err;
        const int code = RunCli(args, out, err, context);
        return Outcome{code, out.str(), err.str()};
    };
    ASSERT_EQ(cli({"letterhead", "--set", "HEADER=SHRI GANESH NUMEROLOGY"}).code, 0);
    ASSERT_EQ(cli({"clients", "add", "--name", "RAM", "--dob", "05/08/1975", "--add1", "A",
                   "--add3", "C"})
                  .code,
              0);
    // The fourth page (of 1024 bytes) of a new register holds its letterhead, after the
    // schema, the clients and their sequence: spoiled, as a bad sector spoils it.
    {
        std::fstream bytes(folder / "Base", std::ios::binary | std::ios::in | std::ios::out);
        bytes.seekp(3 * 1024 + 100);
        bytes << std::string(200, '\0');
    }
    // The rest of the register still reads: only the letterhead is lost.
    const Outcome list = cli({"clients", "list"});
    ASSERT_EQ(list.code, 0) << list.err;
    const nlohmann::json listed = nlohmann::json::parse(list.out);
    ASSERT_EQ(listed["clients"].size(), 1u) << list.out;
    EXPECT_EQ(listed["clients"][0]["name"], "RAM");

    const std::vector<std::vector<std::string>> commands = {
        {"letterhead"},
        {"print", "--name", "RAM", "--dob", "05/08/1975", "--select", "Lucky", "--pdf",
         (folder / "out.pdf").string()},
        {"letters", "--month", "8", "--pdf", (folder / "letters.pdf").string()},
    };
    for (const auto& command : commands) {
        const Outcome run = cli(command);
        EXPECT_EQ(run.code, 2) << command[0] << ": " << run.out;
        EXPECT_NE(run.err.find("The letterhead cannot be read"), std::string::npos)
            << command[0] << ": " << run.err;
    }
    EXPECT_EQ(printed, 0);
}

} // namespace
} // namespace ori9

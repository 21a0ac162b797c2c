/*
 * Runs the built ori9-cli binary through the shell, with stdout and stderr sent to files in a
 * temporary folder and stdin from /dev/null, and checks exit codes and messages. One test gives
 * lines that must end with a message and an exit code of 1 or 2, one of them against a register
 * overwritten with junk; the other runs commands with ORI9_PASSPHRASE set to an empty value and
 * expects them to work as with no passphrase.
 */
#include "store/client_store.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace ori9 {
namespace {

// Runs the real ori9-cli; the shell's exit status, or 128 + the signal that ended it.
int RunProgram(const std::string& arguments, const TempFolder& folder,
               const std::string& environment = "") {
    // The environment words go before the program, so a word such as "ORI9_PASSPHRASE=" sets the
    // variable for this one run; paths are single-quoted so they may hold spaces.
    const std::string command = environment + " '" ORI9_BIN_DIR "/ori9-cli' " + arguments + " >'" +
                                (folder / "out").string() + "' 2>'" + (folder / "err").string() +
                                "' </dev/null";
    const int status = std::system(command.c_str());
    // A run ended by a signal gets 128 plus its number, e.g. an abort (signal 6) gives 134, which
    // no expected code matches.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CliProgram, LinesThatOnceAbortedEndWithAMessage) {
    const TempFolder folder;
    const std::string store = "'" + folder.path().string() + "'";
    {
        // The store is opened and closed inside the block so that Base exists as a register file
        // before the letters case overwrites it.
        ClientStore clients(folder / "Base"); // a store to damage below
    }
    const struct {
        std::string arguments;
        int code;
        std::string says;
    } cases[] = {
        {"clients add --store " + store, 1, "missing --name"},
        {"baby-names --store " + store, 1, "missing --gender"},
        {"letters --store " + store + " --month 2 --layout", 2, "Base"},
        {"clients import " + store + " --store " + store, 2, "it is a folder"},
        {"screen-numbers --dob 24/05/1980 --numbers /etc", 2, "it is a folder"},
    };
    for (const auto& c : cases) {
        // Only the letters case damages the register: 4096 bytes of 'z' replace Base, so reading
        // it fails and the message names the file.
        if (c.code == 2 && c.says == "Base") {
            std::ofstream(folder / "Base", std::ios::binary | std::ios::trunc)
                << std::string(4096, 'z');
        }
        EXPECT_EQ(RunProgram(c.arguments, folder), c.code) << c.arguments;
        // Each run overwrites err, so the file read holds only this case's message.
        EXPECT_NE(ReadFile(folder / "err").find(c.says), std::string::npos)
            << c.arguments << ": " << ReadFile(folder / "err");
    }
}

// ORI9_PASSPHRASE set to nothing is as if it were not set, for every command.
TEST(CliProgram, AnEmptyPassphraseInTheEnvironmentCountsAsNone) {
    const TempFolder folder;
    // A leading space keeps the option apart from the command words it is appended to.
    const std::string store = " --store '" + folder.path().string() + "'";
    const std::string empty = "ORI9_PASSPHRASE=";
    ASSERT_EQ(RunProgram("clients add --name RAM --dob 05/08/1975 --add1 A --add3 C" + store,
                         folder, empty),
              0)
        << ReadFile(folder / "err");
    // clients list must see the client just added, so the empty passphrase reads the register as
    // it wrote it.
    ASSERT_EQ(RunProgram("clients list" + store, folder, empty), 0) << ReadFile(folder / "err");
    EXPECT_EQ(nlohmann::json::parse(ReadFile(folder / "out"))["clients"][0]["name"], "RAM");
    ASSERT_EQ(RunProgram("texts list --edited" + store, folder, empty), 0)
        << ReadFile(folder / "err");
    // A register with no edited texts lists an empty array, not a missing key.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(folder / "out"))["texts"], nlohmann::json::array());
}

} // namespace
} // namespace ori9

// Two ori9-cli programs at work on one register file at the same moment, the race made to
// happen in one order every time by stopping one of them while it holds the register.
#include "support/child_program.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace ori9 {
namespace {

constexpr const char* kPassphrase = "blue lotus 42";

// A register file of one client, and an import of `rows` more.
void MakeRegisterAndImport(const TempFolder& folder, int rows) {
    ChildProgram add({"clients", "add", "--name", "RAM", "--dob", "05/08/1975", "--add1", "A",
                      "--add3", "C", "--store", folder.path().string()},
                     folder.path());
    ASSERT_EQ(add.Wait(), 0) << add.Err();
    std::ofstream csv(folder / "many.csv", std::ios::binary);
    csv << "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n";
    for (int i = 1; i <= rows; ++i) {
        csv << i + 1 << ",CLIENT " << i << ",05/08/1975,13/12/2026,ADDRESS,,CITY\r\n";
    }
}

long long CountWithPassphrase(const TempFolder& folder) {
    ChildProgram list({"clients", "check", "--store", folder.path().string()}, folder.path());
    EXPECT_EQ(list.Wait(), 0) << list.Err();
    ChildProgram count(
        {"clients", "export", (folder / "all.csv").string(), "--store", folder.path().string()},
        folder.path());
    EXPECT_EQ(count.Wait(), 0) << count.Err();
    std::ifstream csv(folder / "all.csv", std::ios::binary);
    long long lines = 0;
    for (std::string line; std::getline(csv, line);) {
        ++lines;
    }
    return lines - 1; // the heading
}

// An import holds the register's write lock (its journal is there) and is stopped; the
// passphrase is changed meanwhile. The change waits for the import, and no client is lost.
TEST(CliRegisterRaces, APassphraseChangedDuringAnImportKeepsEveryImportedClient) {
    const TempFolder folder;
    constexpr int kRows = 50000;
    MakeRegisterAndImport(folder, kRows);
    const std::string store = folder.path().string();
    ChildProgram import({"clients", "import", (folder / "many.csv").string(), "--store", store},
                        folder.path());
    ASSERT_TRUE(UntilFileAppears(folder / "Base-journal", import))
        << "the import ended before it could be stopped";
    import.Stop();
    ChildProgram change({"store", "passphrase", "--store", store}, folder.path(),
                        std::string(kPassphrase) + "\n" + kPassphrase + "\n");
    change.UntilEndedOrWaitingForALock();
    import.Continue();
    ASSERT_EQ(import.Wait(), 0) << import.Err();
    EXPECT_EQ(nlohmann::json::parse(import.Out())["count"], kRows);
    ASSERT_EQ(change.Wait(), 0) << change.Err();
    EXPECT_EQ(nlohmann::json::parse(change.Out())["passphrase"], "set");

    setenv("ORI9_PASSPHRASE", kPassphrase, 1);
    const long long stored = CountWithPassphrase(folder);
    unsetenv("ORI9_PASSPHRASE");
    EXPECT_EQ(stored, kRows + 1);
}

// Whether the program has written anything beside the register file (its journal, or a
// copy), or has ended.
bool UntilWritingBeside(const TempFolder& folder, ChildProgram& program) {
    for (;;) {
        std::error_code gone;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path(), gone)) {
            const std::string name = entry.path().filename().string();
            if (name == "Base-journal" || name.starts_with(".Base.")) {
                return true;
            }
        }
        if (program.Ended()) {
            return false;
        }
    }
}

// Two passphrase changes at once: the second waits for the first (stopped while it holds the
// register) and is then refused, so the one passphrase said to be set is the one that opens
// the register.
TEST(CliRegisterRaces, OfTwoPassphraseChangesAtOnceOnlyOneIsSaidToBeSet) {
    const TempFolder folder;
    MakeRegisterAndImport(folder, 20000);
    const std::string store = folder.path().string();
    ChildProgram fill({"clients", "import", (folder / "many.csv").string(), "--store", store},
                      folder.path());
    ASSERT_EQ(fill.Wait(), 0) << fill.Err();
    ChildProgram first({"store", "passphrase", "--store", store}, folder.path(),
                       "first one\nfirst one\n");
    ASSERT_TRUE(UntilWritingBeside(folder, first)) << "the change ended before it could be stopped";
    first.Stop();
    ChildProgram second({"store", "passphrase", "--store", store}, folder.path(),
                        "second one\nsecond one\n");
    second.UntilEndedOrWaitingForALock();
    first.Continue();
    EXPECT_EQ(first.Wait(), 0) << first.Err();
    EXPECT_EQ(second.Wait(), 2);
    EXPECT_EQ(second.Out(), "");
    EXPECT_NE(second.Err().find("another program changed its passphrase"), std::string::npos)
        << second.Err();
    for (const char* passphrase : {"first one", "second one"}) {
        setenv("ORI9_PASSPHRASE", passphrase, 1);
        ChildProgram list({"clients", "check", "--store", store}, folder.path());
        const int code = list.Wait();
        unsetenv("ORI9_PASSPHRASE");
        EXPECT_EQ(code, std::string(passphrase) == "first one" ? 0 : 2) << passphrase;
    }
}

} // namespace
} // namespace ori9

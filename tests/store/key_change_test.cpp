// The register's key changed while other programs have it open, a register replaced at its
// path, and what killed processes leave beside it: no save is ever written where it would
// be lost, and no copy outlives the change.
#include "store/client_store.h"
#include "store/store_files.h"
#include "support/stored_clients.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ori9 {
namespace {

constexpr const char* kNewKey = "blue lotus 42";

std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const IoError& error) {
        return error.what();
    }
    return "no error";
}

std::size_t CountWithKey(const std::filesystem::path& file, const std::string& key) {
    ClientStore store(file, RegisterOpening::ExistingOnly, key);
    return store.Find(ClientFilter::All()).size();
}

bool OpensWithKey(const std::filesystem::path& file, const std::string& key) {
    try {
        ClientStore store(file, RegisterOpening::ExistingOnly, key);
        return true;
    } catch (const IoError&) {
        return false;
    }
}

std::vector<std::string> FolderNames(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<ClientRecord> ManyClients(int count) {
    std::vector<ClientRecord> many;
    for (int i = 1; i <= count; ++i) {
        many.push_back(Client(i, "CLIENT " + std::to_string(i)));
    }
    return many;
}

TEST(KeyChange, AProgramThatHasTheRegisterOpenIsRefusedItsSaveAfterAnotherChangedTheKey) {
    TempFolder folder;
    const auto file = folder / "Base";
    ClientStore desk(file);
    desk.Append(Client(1, "RAM"));
    {
        ClientStore other(file);
        other.ChangeKey(kNewKey);
    }
    const std::string refused = Message([&] { desk.Append(Client(2, "SITA")); });
    EXPECT_NE(refused.find("another program changed its passphrase"), std::string::npos) << refused;
    EXPECT_NE(refused.find("Nothing was written"), std::string::npos) << refused;
    EXPECT_EQ(CountWithKey(file, kNewKey), 1u);
    // Opened again with the new passphrase, the same program saves.
    ClientStore reopened(file, RegisterOpening::ExistingOnly, kNewKey);
    reopened.Append(Client(2, "SITA"));
    EXPECT_EQ(CountWithKey(file, kNewKey), 2u);
}

TEST(KeyChange, OfTwoChangesMadeFromTheSameOpenRegisterOnlyTheFirstIsMade) {
    TempFolder folder;
    const auto file = folder / "Base";
    ClientStore first(file);
    ClientStore second(file);
    first.AppendAll(ManyClients(3));
    first.ChangeKey("first passphrase");
    const std::string refused = Message([&] { second.ChangeKey("second passphrase"); });
    EXPECT_NE(refused.find("another program changed its passphrase"), std::string::npos) << refused;
    EXPECT_FALSE(OpensWithKey(file, "second passphrase"));
    EXPECT_EQ(CountWithKey(file, "first passphrase"), 3u);
    // The program that changed it goes on saving under its new key.
    first.Append(Client(4, "GITA"));
    EXPECT_EQ(CountWithKey(file, "first passphrase"), 4u);
}

TEST(KeyChange, ASaveIntoARegisterReplacedAtItsPathGoesIntoTheNewFile) {
    TempFolder folder;
    const auto file = folder / "Base";
    ClientStore desk(file);
    desk.Append(Client(1, "RAM"));
    {
        ClientStore restored(folder / "restored");
        restored.AppendAll(ManyClients(3));
    }
    std::filesystem::rename(folder / "restored", file);
    const StoredClient saved = desk.AppendWithNextNumber(Client(0, "SITA"));
    EXPECT_EQ(saved.record.refNo, 4);
    ClientStore after(file, RegisterOpening::ExistingOnly);
    EXPECT_EQ(Names(after.Find(ClientFilter::All())),
              (std::vector<std::string>{"CLIENT 1", "CLIENT 2", "CLIENT 3", "SITA"}));
}

TEST(KeyChange, AReadOnlyRegisterKeepsItsKeyAndItsMode) {
    TempFolder folder;
    const auto file = folder / "Base";
    ClientStore store(file);
    store.Append(Client(1, "RAM"));
    ASSERT_EQ(chmod(file.c_str(), 0400), 0);
    const std::string refused = Message([&] { store.ChangeKey(kNewKey); });
    EXPECT_EQ(refused, "The client register " + file.string() +
                           " is read-only; its passphrase was not changed");
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0400u);
    EXPECT_FALSE(OpensWithKey(file, kNewKey));
    EXPECT_EQ(CountWithKey(file, std::string(kClientStoreKey)), 1u);
}

TEST(KeyChange, CopiesLeftByKilledProcessesAreRemovedWhenTheRegisterOpens) {
    TempFolder folder;
    TempFolder backups;
    const auto file = folder / "Base";
    {
        ClientStore store(file);
        store.AppendAll(ManyClients(5));
        // What earlier versions left: a passphrase copy that opens without the passphrase,
        // and a register being copied in by migrate; each with its journal.
        store.BackupTo(folder / "copy");
        store.BackupTo(backups / "monday.bak");
    }
    for (const char* left : {".Base.Xy12Zq", "Base.migrating.4242"}) {
        std::filesystem::copy_file(folder / "copy", folder / left);
        folder.Write(std::string(left) + "-journal", "journal");
    }
    std::filesystem::remove(folder / "copy");
    // A backup copy of an hour ago beside the latest backup, and one still being written.
    backups.Write(".monday.bak.OLD123", "old");
    backups.Write(".monday.bak.NEW456", "in the making");
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(backups / ".monday.bak.OLD123", hourAgo);
    // Files of the operator's that only look alike are kept.
    folder.Write(".Base.notes", "kept");
    folder.Write("Base.migrating.old", "kept");

    ClientStore store(file);
    EXPECT_EQ(FolderNames(folder),
              (std::vector<std::string>{".Base.notes", "Base", "Base.last-backup",
                                        "Base.migrating.old"}));
    EXPECT_FALSE(std::filesystem::exists(backups / ".monday.bak.OLD123"));
    EXPECT_TRUE(std::filesystem::exists(backups / ".monday.bak.NEW456"));
    EXPECT_TRUE(std::filesystem::exists(backups / "monday.bak"));
}

// A child changes the key of a register of many clients and is killed in the middle of the
// change: the register is whole under one key, and nothing else is left in its folder.
TEST(KeyChange, AChangeKilledInTheMiddleLeavesTheRegisterWholeAndNoCopy) {
    TempFolder folder;
    const auto file = folder / "Base";
    {
        ClientStore store(file);
        store.AppendAll(ManyClients(30000));
    }
    const pid_t child = fork();
    if (child == 0) {
        try {
            ClientStore store(file);
            store.ChangeKey(kNewKey);
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    // Stopped once it has written a good part of the register anew beside it (its journal,
    // or a copy).
    bool wrote = false;
    while (!wrote) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            break;
        }
        std::error_code gone;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path(), gone)) {
            wrote = wrote || (entry.path().filename() != "Base" &&
                              std::filesystem::file_size(entry.path(), gone) > 256 * 1024);
        }
    }
    kill(child, SIGSTOP);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(wrote) << "the change ended before it could be stopped";

    const bool changed = OpensWithKey(file, kNewKey);
    const std::string key = changed ? kNewKey : std::string(kClientStoreKey);
    ClientStore store(file, RegisterOpening::ExistingOnly, key);
    EXPECT_EQ(store.IntegrityCheck(), "ok");
    EXPECT_EQ(store.Find(ClientFilter::All()).size(), 30000u);
    store.Append(Client(30001, "AFTER"));
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"Base"}));
}

} // namespace
} // namespace ori9

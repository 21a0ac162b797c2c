// The client register kept safe: private files, damage noticed before anything is
// written, a passphrase that replaces the built-in key, numbers past the largest.
#include "store/client_store.h"
#include "store/store_files.h"
#include "support/stored_clients.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ori9 {
namespace {

// Returns the permission bits together with the set-uid, set-gid and sticky bits. If stat fails,
// info stays zeroed and 0 is returned.
unsigned Mode(const std::filesystem::path& file) {
    struct stat info {};
    stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// Runs the action, records the kind of any IoError it throws and returns that error's message.
// When nothing is thrown, kind is left as it was and "no error" is returned. Other exceptions pass
// through.
std::string Message(const std::function<void()>& action, IoError::Kind& kind) {
    try {
        action();
    } catch (const IoError& error) {
        kind = error.kind();
        return error.what();
    }
    return "no error";
}

TEST(RegisterSafety, ANewRegisterAndItsBackupAreTheOwnersAlone) {
    TempFolder folder;
    const mode_t old = umask(022); // even where the process would allow others to read
    {
        ClientStore store(folder / "Base");
        store.Append(Client(1, "RAM"));
        store.BackupTo(folder / "copy");
    }
    umask(old);
    // A file created with mode 0666 under umask 022 would come out as 0644, so 0600 here shows
    // that the store sets the bits itself, for both the register and its backup.
    EXPECT_EQ(Mode(folder / "Base"), 0600u);
    EXPECT_EQ(Mode(folder / "copy"), 0600u);
    // Both levels of the new folders must come out as 0700.
    ASSERT_TRUE(MakePrivateFolders(folder.path() / "made" / "inside"));
    EXPECT_EQ(Mode(folder.path() / "made"), 0700u);
    EXPECT_EQ(Mode(folder.path() / "made" / "inside"), 0700u);
}

TEST(RegisterSafety, ReadingNeverMakesARegisterAndAnEmptyFileIsDamageNotANewOne) {
    TempFolder folder;
    IoError::Kind kind{};
    // Opening a missing file with ExistingOnly throws Missing, gives a message naming the folder,
    // and must not create the file.
    const std::string missing =
        Message([&] { ClientStore(folder / "Base", RegisterOpening::ExistingOnly); }, kind);
    EXPECT_EQ(missing, "No client register in " + folder.path().string());
    EXPECT_EQ(kind, IoError::Kind::Missing);
    EXPECT_FALSE(std::filesystem::exists(folder / "Base"));

    // An empty file at the register's path is reported as Damaged. Opening it must write nothing
    // into it, so its size stays 0.
    folder.Write("Base", "");
    const std::string empty = Message([&] { ClientStore store(folder / "Base"); }, kind);
    EXPECT_EQ(kind, IoError::Kind::Damaged) << empty;
    EXPECT_EQ(std::filesystem::file_size(folder / "Base"), 0u);
}

TEST(RegisterSafety, ARegisterHalfMadeByAKilledProcessIsSweptAwayOnceItIsOld) {
    TempFolder folder;
    // What a process killed while creating the register leaves behind.
    folder.Write(".Base.new.OLD123", "");
    folder.Write(".Base.new.OLD123-journal", "journal");
    folder.Write(".Base.new.NEW456", ""); // another process may still be making this one
    folder.Write("notes.txt", "kept");
    // Only leftovers that are an hour old should be removed. NEW456 keeps its fresh time and must
    // stay. notes.txt is old too, but its name does not look like a half-made register, so it
    // stays as well.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(folder / ".Base.new.OLD123", hourAgo);
    std::filesystem::last_write_time(folder / ".Base.new.OLD123-journal", hourAgo);
    std::filesystem::last_write_time(folder / "notes.txt", hourAgo);

    ClientStore store(folder / "Base");
    EXPECT_FALSE(std::filesystem::exists(folder / ".Base.new.OLD123"));
    EXPECT_FALSE(std::filesystem::exists(folder / ".Base.new.OLD123-journal"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".Base.new.NEW456"));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
}

// Cuts the file short, or spoils a page in the middle of it.
enum class Harm { CutShort, SpoiledPage };

TEST(RegisterSafety, ADamagedRegisterRefusesWritesAndNamesTheLatestBackup) {
    for (const Harm harm : {Harm::CutShort, Harm::SpoiledPage}) {
        TempFolder folder;
        const auto file = folder / "Base";
        {
            ClientStore store(file);
            std::vector<ClientRecord> many;
            for (int i = 1; i <= 400; ++i) {
                // Eighty extra characters per name make the 400 clients fill more than four
                // 4096-byte pages, which the size assertion checks.
                many.push_back(Client(i, "CLIENT " + std::to_string(i) + std::string(80, 'X')));
            }
            store.AppendAll(many);
            store.BackupTo(folder / "monday.bak");
        }
        const auto size = std::filesystem::file_size(file);
        ASSERT_GT(size, 4u * 4096u);
        if (harm == Harm::CutShort) {
            // Cuts the last 1000 bytes off the file.
            ASSERT_EQ(truncate(file.c_str(), static_cast<off_t>(size - 1000)), 0);
        } else {
            std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
            // Overwrites 200 bytes inside the third page, starting at offset 2 * 4096 + 100 =
            // 8292.
            bytes.seekp(2 * 4096 + 100);
            bytes << std::string(200, '\0');
        }
        // The damaged size is kept so the test can check that the refused append wrote nothing.
        const auto damaged = std::filesystem::file_size(file);
        IoError::Kind kind{};
        const std::string message = Message(
            [&] {
                ClientStore store(file);
                store.Append(Client(401, "NEW"));
            },
            kind);
        EXPECT_EQ(kind, IoError::Kind::Damaged) << message;
        EXPECT_NE(message.find("is damaged"), std::string::npos) << message;
        // The message must contain the path of the backup made before the damage.
        EXPECT_NE(message.find((folder / "monday.bak").string()), std::string::npos) << message;
        EXPECT_EQ(std::filesystem::file_size(file), damaged);
        // The backup opens on its own and still holds all 400 clients.
        ClientStore backup(folder / "monday.bak");
        EXPECT_EQ(backup.Find(ClientFilter::All()).size(), 400u);
    }
}

TEST(RegisterSafety, APassphraseReplacesTheBuiltInKeyAndBackupsKeepIt) {
    TempFolder folder;
    const auto file = folder / "Base";
    {
        ClientStore store(file);
        store.Append(Client(7, "SITA"));
        // The key changes between the two saves, and both clients must be readable with the
        // passphrase afterwards.
        store.ChangeKey("correct horse");
        store.Append(Client(8, "GITA"));
        store.BackupTo(folder / "copy");
    }
    for (const char* opened : {"Base", "copy"}) {
        IoError::Kind kind{};
        // Opening with the built-in key fails as WrongKey for both the register and its copy, so
        // the copy was written under the passphrase.
        Message([&] { ClientStore store(folder / opened); }, kind);
        EXPECT_EQ(kind, IoError::Kind::WrongKey) << opened;
        ClientStore store(folder / opened, RegisterOpening::ExistingOnly, "correct horse");
        EXPECT_EQ(store.Find(ClientFilter::All()).size(), 2u) << opened;
    }
    {
        ClientStore store(file, RegisterOpening::ExistingOnly, "correct horse");
        // Changing back to the built-in key lets a plain open read the register again.
        store.ChangeKey(std::string(kClientStoreKey));
    }
    ClientStore plain(file);
    EXPECT_EQ(plain.Find(ClientFilter::All()).size(), 2u);
    EXPECT_EQ(plain.NextReferenceNumber(), 9);
    EXPECT_EQ(Mode(file), 0600u);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // The folder holds exactly these three names, so Base.last-backup is the only file beside the
    // register and the copy after two key changes.
    EXPECT_EQ(names, (std::vector<std::string>{"Base", "Base.last-backup", "copy"}));
}

TEST(RegisterSafety, AfterTheLargestNumberTheLowestFreeOneIsGiven) {
    TempFolder folder;
    ClientStore store(folder / "Base");
    // The numbers 1, 2, 4 and 999999999 are taken. The next number given is not the one after
    // 999999999 but the lowest free one, 3.
    store.AppendAll({Client(1, "A"), Client(2, "B"), Client(4, "C"), Client(999999999, "LAST")});
    EXPECT_EQ(store.NextReferenceNumber(), 3);
    EXPECT_EQ(store.AppendWithNextNumber(Client(0, "NEXT")).record.refNo, 3);
    // The new client comes last in Find's order even though 3 is below 4 and 999999999.
    EXPECT_EQ(store.Find(ClientFilter::All()).back().record.refNo, 3);
}

TEST(RegisterSafety, TheCheckListsNumbersHeldByMoreThanOneClient) {
    TempFolder folder;
    ClientStore store(folder / "Base");
    // Number 5 is held three times, 6 twice and 7 once. Only 5 and 6 may be listed, in ascending
    // order, each with its count.
    store.AppendAll({Client(5, "A"), Client(6, "B"), Client(5, "C"), Client(5, "D"), Client(6, "E"),
                     Client(7, "F")});
    const ClientStoreCheck check = store.Check();
    EXPECT_EQ(check.integrity, "ok");
    ASSERT_EQ(check.sharedNumbers.size(), 2u);
    EXPECT_EQ(check.sharedNumbers[0].refNo, 5);
    EXPECT_EQ(check.sharedNumbers[0].clients, 3);
    EXPECT_EQ(check.sharedNumbers[1].refNo, 6);
    EXPECT_EQ(check.sharedNumbers[1].clients, 2);
}

TEST(RegisterSafety, ABackupOfADamagedRegisterNamesTheRegisterNotTheTarget) {
    TempFolder folder;
    const auto file = folder / "Base";
    {
        ClientStore store(file);
        std::vector<ClientRecord> many;
        for (int i = 1; i <= 400; ++i) {
            many.push_back(Client(i, "CLIENT " + std::to_string(i) + std::string(80, 'X')));
        }
        store.AppendAll(many);
    }
    {
        // A page of clients in the middle, which opening the register does not read.
        const auto pages = static_cast<long long>(std::filesystem::file_size(file) / 4096);
        std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
        // pages / 2 * 4096 is the start of the middle page: with 12 pages that is page 6, so the
        // bytes are spoiled from offset 24576 + 100.
        bytes.seekp(pages / 2 * 4096 + 100);
        bytes << std::string(200, '\0');
    }
    // Opening succeeds here. The damage only shows when the backup reads the spoiled page.
    ClientStore store(file);
    IoError::Kind kind{};
    const std::string message = Message([&] { store.BackupTo(folder / "copy"); }, kind);
    EXPECT_EQ(kind, IoError::Kind::Damaged) << message;
    // The message must begin with the register's own path, never name the target, and no partial
    // copy may be left behind.
    EXPECT_EQ(message.find("The client register " + file.string() + " is damaged"), 0u) << message;
    EXPECT_EQ(message.find((folder / "copy").string()), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(folder / "copy"));
}

// Another user's register, reached through a link in a folder of one's own: the system's
// reason is told, and the link.
TEST(RegisterSafety, ARegisterThatMayNotBeOpenedSaysWhy) {
    TempFolder folder;
    // Mode 0711 lets other users pass through the folders without listing them, so the dropped
    // child can still reach the link.
    ASSERT_EQ(chmod(folder.path().c_str(), 0711), 0);
    const auto theirs = folder.path() / "theirs";
    const auto mine = folder.path() / "mine";
    std::filesystem::create_directory(theirs);
    std::filesystem::create_directory(mine);
    ASSERT_EQ(chmod(theirs.c_str(), 0711), 0);
    { ClientStore store(theirs / "Base"); }
    // The chown to another user must succeed, so this test needs a process that is allowed to
    // change owners.
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(chown(mine.c_str(), kNobody, kNobody), 0);
    // mine/Base is a link to theirs/Base, which the test's user owns, so a process running as
    // kNobody can follow the link but not open the file.
    std::filesystem::create_symlink(theirs / "Base", mine / "Base");
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string said = "opened";
        // The group is dropped first, because after setuid the process would no longer be
        // permitted to change its group. If either call fails, the child reports "opened", which
        // fails the final check.
        if (setgid(kNobody) == 0 && setuid(kNobody) == 0) {
            IoError::Kind kind{};
            said =
                Message([&] { ClientStore(mine / "Base", RegisterOpening::ExistingOnly); }, kind);
        }
        // The child writes whatever it has to say into the pipe and leaves with _exit, so the
        // forked copy does not run the test's cleanup.
        const ssize_t written = write(ends[1], said.data(), said.size());
        _exit(written < 0 ? 1 : 0);
    }
    close(ends[1]);
    std::string said;
    char buffer[512];
    // Reads until end of file, which comes when the child exits and its write end closes.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    waitpid(child, nullptr, 0);
    // The expected message names the link, the file it points to and the system's reason text.
    EXPECT_EQ(said, "The store file " + (mine / "Base").string() + " (a link to " +
                        (theirs / "Base").string() + ") cannot be opened: Permission denied");
}

} // namespace
} // namespace ori9

#include "core/safe_file_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ori9 {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

unsigned Mode(const std::filesystem::path& file) {
    struct stat info {};
    stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// The message of the IoError writing `bytes` to `target` meets; empty when it is written.
std::string WriteError(const std::filesystem::path& target, std::string_view bytes,
                       const std::vector<std::filesystem::path>& keepOut = {}) {
    try {
        WriteFileSafely(target, bytes, keepOut);
    } catch (const IoError& error) {
        EXPECT_EQ(error.where(), target.string());
        return error.what();
    }
    return {};
}

TEST(SafeFileWriter, ReplacesAFileWholeAndPrivatelyLeavingNothingBeside) {
    TempFolder folder;
    folder.Write("clients.csv", "old contents");
    chmod((folder / "clients.csv").c_str(), 0644);
    EXPECT_EQ(WriteError(folder / "clients.csv", "new contents"), "");
    EXPECT_EQ(Contents(folder / "clients.csv"), "new contents");
    EXPECT_EQ(Mode(folder / "clients.csv"), 0600u);
    EXPECT_EQ(WriteError(folder / "fresh.csv", ""), "");
    EXPECT_EQ(Mode(folder / "fresh.csv"), 0600u);
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"clients.csv", "fresh.csv"}));
}

TEST(SafeFileWriter, RefusesTargetsThatAreNoPlainFileOrAreTheRegister) {
    TempFolder folder;
    folder.Write("Base", "the register");
    folder.Write("aimed-at", "kept");
    std::filesystem::create_directory(folder / "folder");
    std::filesystem::create_symlink(folder / "aimed-at", folder / "link");
    std::filesystem::create_symlink(folder / "nowhere", folder / "dangling");
    std::filesystem::create_hard_link(folder / "Base", folder / "hard");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    const std::vector<std::filesystem::path> keepOut = {folder / "Base"};
    struct Case {
        std::filesystem::path target;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {folder / "Base", "it is the client register itself"},
        {folder.path() / "folder" / ".." / "Base", "it is the client register itself"},
        {folder / "hard", "it is the client register itself"},
        {folder / "folder", "it is a folder"},
        {folder / "link", "it is a symbolic link"},
        {folder / "dangling", "it is a symbolic link"},
        {folder / "fifo", "not a regular file"},
        {"/dev/null", "not a regular file"},
        {folder.path() / "missing" / "x.csv", "does not exist"},
    };
    const auto before = Names(folder.path());
    for (const Case& one : cases) {
        const std::string error = WriteError(one.target, "new", keepOut);
        EXPECT_NE(error.find("The file " + one.target.string() + " cannot be written"),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(one.reason), std::string::npos) << one.target << ": " << error;
    }
    EXPECT_EQ(Contents(folder / "Base"), "the register");
    EXPECT_EQ(Contents(folder / "aimed-at"), "kept");
    EXPECT_EQ(Names(folder.path()), before);
}

// A file-size limit makes the writes fail the way a full disk does.
TEST(SafeFileWriter, AFailingWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    folder.Write("clients.csv", "earlier export");
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    tiny.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const std::string error = WriteError(folder / "clients.csv", std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(error.find("cannot be written: File too large"), std::string::npos) << error;
    EXPECT_EQ(Contents(folder / "clients.csv"), "earlier export");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"clients.csv"});
}

TEST(SafeFileWriter, NothingReachesTheTargetUntilCommitAndAnAbandonedWriteLeavesNoTrace) {
    TempFolder folder;
    folder.Write("letter.txt", "old");
    {
        SafeFileWriter writer(folder / "letter.txt");
        writer.Write("half");
        EXPECT_EQ(Contents(folder / "letter.txt"), "old");
    }
    EXPECT_EQ(Contents(folder / "letter.txt"), "old");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"letter.txt"});
}

} // namespace
} // namespace ori9

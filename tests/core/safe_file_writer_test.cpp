/*
 * Tests SafeFileWriter and WriteFileSafely, which put new bytes at a target only on Commit. They
 * refuse targets that are not plain files, that are a register's file or a kept-out path, or that
 * hold a file of another kind than the one written. Each test runs in a TempFolder and afterwards
 * checks the target's bytes, permission bits and the folder listing. A refusal or failure must
 * leave the old file as it was, with no temporary file beside it. Two tests lower the process
 * file-size limit to force write failures and restore it themselves.
 */
#include "core/safe_file_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ori9 {
namespace {

std::string Contents(const std::filesystem::path& file) {
    // Reads the whole file in binary so CR and NUL bytes compare exactly. A missing file reads as
    // an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting makes the listing comparable with a fixed vector whatever order the directory gives.
    // A leftover temporary file would show up as an extra name.
    std::sort(names.begin(), names.end());
    return names;
}

unsigned Mode(const std::filesystem::path& file) {
    struct stat info {};
    stat(file.c_str(), &info);
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so a
    // result compares directly with 0600.
    return info.st_mode & 07777;
}

// The message of the IoError writing `bytes` to `target` meets; empty when it is written.
std::string WriteError(const std::filesystem::path& target, std::string_view bytes,
                       const std::vector<std::filesystem::path>& keepOut = {},
                       FileKind kind = FileKind::Csv) {
    try {
        // Every IoError must name the target in where(). No throw means written, reported as the
        // empty string.
        WriteFileSafely(target, kind, bytes, keepOut);
    } catch (const IoError& error) {
        EXPECT_EQ(error.where(), target.string());
        return error.what();
    }
    return {};
}

// Files as the program and others write them, by their first bytes.
const std::string kPdf = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\n";
const std::string kCsv = "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n"
                         "1,RAM,05/08/1975,13/12/2026,A,,C\r\n";
const std::string kExport = "{\n  \"format\": \"ori9-readings\",\n  \"version\": 1,\n"
                            "  \"readings\": []\n}\n";
const std::string kText = "  Lucky number 7\n  Aapko naamaaMk 7 ka fla\n";
// The 16-byte header with its trailing NUL, padded with zeros to 4096 bytes.
const std::string kSqlite = std::string("SQLite format 3\0", 16) + std::string(4080, '\0');
// The 8-byte signature followed by filler, 1024 bytes in all.
const std::string kPng = "\x89PNG\r\n\x1A\n" + std::string(1016, '\x01');

// Whole pages of bytes that follow no pattern, as an encrypted register or backup is.
std::string Encrypted(std::size_t size) {
    // A fixed seed makes Encrypted(n) the same bytes on every call, and a shorter result is a
    // prefix of a longer one. A later test compares a file with a fresh Encrypted(4096).
    std::mt19937 bytes(7);
    std::string text(size, '\0');
    for (char& c : text) {
        c = static_cast<char>(bytes() & 0xFF);
    }
    return text;
}

TEST(SafeFileWriter, ReplacesAFileWholeAndPrivatelyLeavingNothingBeside) {
    TempFolder folder;
    folder.Write("clients.csv", kCsv);
    // Starting from 0644 shows that the 0600 afterwards is set by the writer, not kept from the
    // old file.
    chmod((folder / "clients.csv").c_str(), 0644);
    EXPECT_EQ(WriteError(folder / "clients.csv", "REF_NO,new contents"), "");
    EXPECT_EQ(Contents(folder / "clients.csv"), "REF_NO,new contents");
    EXPECT_EQ(Mode(folder / "clients.csv"), 0600u);
    // An empty write to a new name is accepted and also comes out 0600.
    EXPECT_EQ(WriteError(folder / "fresh.csv", ""), "");
    EXPECT_EQ(Mode(folder / "fresh.csv"), 0600u);
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"clients.csv", "fresh.csv"}));
}

// Printouts and text reports are handed on as the user's other files are: the umask decides.
TEST(SafeFileWriter, PrintoutsAndReportsFollowTheUmaskAndTheRestStaysPrivate) {
    TempFolder folder;
    // Under umask 022 the PDF and text report come out 0644, while the readings export and backup
    // stay 0600. The umask is put back right after the writes.
    const mode_t old = umask(022);
    EXPECT_EQ(WriteError(folder / "report.pdf", kPdf, {}, FileKind::Pdf), "");
    EXPECT_EQ(WriteError(folder / "report.txt", kText, {}, FileKind::Text), "");
    EXPECT_EQ(WriteError(folder / "readings.json", kExport, {}, FileKind::ReadingsExport), "");
    EXPECT_EQ(WriteError(folder / "monday.bak", Encrypted(4096), {}, FileKind::Backup), "");
    umask(old);
    EXPECT_EQ(Mode(folder / "report.pdf"), 0644u);
    EXPECT_EQ(Mode(folder / "report.txt"), 0644u);
    EXPECT_EQ(Mode(folder / "readings.json"), 0600u);
    EXPECT_EQ(Mode(folder / "monday.bak"), 0600u);
}

TEST(SafeFileWriter, RefusesTargetsThatAreNoPlainFileOrAreTheRegister) {
    TempFolder folder;
    folder.Write("Base", "the register");
    folder.Write("aimed-at", "kept");
    std::filesystem::create_directory(folder / "folder");
    std::filesystem::create_symlink(folder / "aimed-at", folder / "link");
    // A dangling link is refused as a symbolic link, and its missing target is not created: the
    // folder listing stays the same.
    std::filesystem::create_symlink(folder / "nowhere", folder / "dangling");
    // The hard link shares Base's file, so it must be caught as the register under another name.
    std::filesystem::create_hard_link(folder / "Base", folder / "hard");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    const std::vector<std::filesystem::path> keepOut = {folder / "Base"};
    struct Case {
        std::filesystem::path target;
        std::string reason;
    };
    // The second case reaches Base through folder/.., so it must still match the kept-out path.
    // /dev/null is a device, and a target in a missing folder is refused as not existing.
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
    // The listing before and after must match, so no refused write may leave a temporary file or
    // create anything.
    const auto before = Names(folder.path());
    for (const Case& one : cases) {
        const std::string error = WriteError(one.target, "new", keepOut);
        // The default kind is Csv, so each message opens with "The file", the target path and
        // "cannot be written", and the reason follows.
        EXPECT_NE(error.find("The file " + one.target.string() + " cannot be written"),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(one.reason), std::string::npos) << one.target << ": " << error;
    }
    EXPECT_EQ(Contents(folder / "Base"), "the register");
    EXPECT_EQ(Contents(folder / "aimed-at"), "kept");
    EXPECT_EQ(Names(folder.path()), before);
}

// Each kind is written where nothing is, over an empty file or over a file of its own kind;
// never over a register's file (wherever it is, whatever it holds), a database or a file of
// another kind.
TEST(SafeFileWriter, AFileReplacesOnlyAnEmptyFileOrOneOfItsOwnKind) {
    const std::string notPdf = "it is not a PDF file";
    const std::string notCsv = "it is not an export of clients";
    const std::string notExport = "it is not an export of edited readings";
    const std::string notText = "it is not a text file";
    const std::string notBundle = "it is not an export of a register";
    const std::string bundle = "{\"format\":\"ori9-register\",\"version\":1,\"clients\":[]}\n";
    const std::string notBackup = "it is not a backup of a client register";
    const std::string registers = "it is named as a file of a client register";
    struct Case {
        FileKind kind;
        const char* name;
        std::optional<std::string> held; // none: no file there
        std::string reason;              // empty: written
    };
    // Each case gets a fresh folder. A CSV with a leading UTF-8 byte order mark is still a CSV.
    // JSON files are told apart by their format field, so a register bundle is neither a readings
    // export nor text. A backup must be patternless bytes: 4096 x's, a PDF padded with random
    // bytes, a PNG and 1000 random bytes are refused, while 4096 and 8192 random bytes are taken.
    const std::vector<Case> cases = {
        {FileKind::Pdf, "new.pdf", std::nullopt, ""},
        {FileKind::Pdf, "empty.pdf", "", ""},
        {FileKind::Pdf, "old.pdf", kPdf, ""},
        {FileKind::Pdf, "clients.csv", kCsv, notPdf},
        {FileKind::Pdf, "readings.json", kExport, notPdf},
        {FileKind::Pdf, "notes.txt", kText, notPdf},
        {FileKind::Pdf, "copy", Encrypted(8192), notPdf},
        {FileKind::Pdf, "photo.pdf", kPng, notPdf},
        {FileKind::Csv, "new.csv", std::nullopt, ""},
        {FileKind::Csv, "old.csv", kCsv, ""},
        {FileKind::Csv, "marked.csv", "\xEF\xBB\xBF" + kCsv, ""},
        {FileKind::Csv, "report.pdf", kPdf, notCsv},
        {FileKind::Csv, "readings.json", kExport, notCsv},
        {FileKind::Csv, "notes.txt", kText, notCsv},
        {FileKind::ReadingsExport, "old.json", kExport, ""},
        {FileKind::ReadingsExport, "other.json", "{\"format\": \"other\"}\n", notExport},
        {FileKind::ReadingsExport, "clients.csv", kCsv, notExport},
        {FileKind::RegisterBundle, "old.json", bundle, ""},
        {FileKind::RegisterBundle, "readings.json", kExport, notBundle},
        {FileKind::RegisterBundle, "clients.csv", kCsv, notBundle},
        {FileKind::ReadingsExport, "register.json", bundle, notExport},
        {FileKind::Text, "register.json", bundle, notText},
        {FileKind::Text, "old.txt", kText, ""},
        {FileKind::Text, "report.pdf", kPdf, notText},
        {FileKind::Text, "clients.csv", kCsv, notText},
        {FileKind::Text, "copy", Encrypted(4096), notText},
        {FileKind::Backup, "monday.bak", Encrypted(8192), ""},
        {FileKind::Backup, "new.bak", std::nullopt, ""},
        {FileKind::Backup, "notes.txt", std::string(4096, 'x'), notBackup},
        {FileKind::Backup, "report.pdf", kPdf + Encrypted(4096 - kPdf.size()), notBackup},
        {FileKind::Backup, "photo.png", kPng, notBackup},
        {FileKind::Backup, "odd", Encrypted(1000), notBackup},
        // A plain database is no file of the program's, whatever it is written as.
        {FileKind::Backup, "other.db", kSqlite, "it is a database"},
        {FileKind::Pdf, "other.pdf", kSqlite, "it is a database"},
        // A register's files, in any folder, held or not.
        {FileKind::Pdf, "Base", Encrypted(8192), registers},
        {FileKind::Pdf, "Base-journal", std::nullopt, registers},
        {FileKind::Csv, "Base-wal", "", registers},
        {FileKind::ReadingsExport, "Base", std::nullopt, registers},
        {FileKind::Backup, "Base", Encrypted(8192), registers},
        {FileKind::Backup, "Baby", Encrypted(8192), registers},
        {FileKind::Text, "Base.last-backup", kText, registers},
        {FileKind::Backup, "Base.migrating.4242", Encrypted(4096), registers},
        {FileKind::Pdf, ".Base.Ab12Cd", std::nullopt, registers},
        // Names that only begin like a register's are the user's own.
        {FileKind::Pdf, "Base.pdf", std::nullopt, ""},
        {FileKind::Csv, "Baseline.csv", std::nullopt, ""},
    };
    for (const Case& one : cases) {
        TempFolder folder;
        if (one.held) {
            folder.Write(one.name, *one.held);
        }
        const std::filesystem::path target = folder / one.name;
        // A PDF write begins with the PDF header so the new bytes are themselves a PDF. Other
        // kinds write "new".
        const std::string written = std::string(one.kind == FileKind::Pdf ? kPdf : "") + "new";
        const std::string error = WriteError(target, written, {}, one.kind);
        const std::string label =
            std::string(one.name) + " as " + std::string(FileKindNoun(one.kind)) + ": " + error;
        if (one.reason.empty()) {
            EXPECT_EQ(error, "") << label;
            EXPECT_EQ(Contents(target), written) << label;
            continue;
        }
        const std::string file = one.kind == FileKind::Pdf ? "The PDF file " : "The file ";
        // rfind at position 0 tests that the message starts with the expected text. A PDF target
        // is called "The PDF file", every other kind "The file".
        EXPECT_EQ(error.rfind(file + target.string() + " cannot be written: " + one.reason, 0), 0u)
            << label;
        // A refused target keeps its state: absent stays absent, a held file keeps its bytes, and
        // the folder holds nothing else.
        EXPECT_EQ(std::filesystem::exists(target), one.held.has_value()) << label;
        if (one.held) {
            EXPECT_EQ(Contents(target), *one.held) << label;
        }
        EXPECT_EQ(Names(folder.path()).size(), one.held ? 1u : 0u) << label;
    }
}

// A register's own file is rewritten by the register only (a copy under a new key).
TEST(SafeFileWriter, ARegisterRewritesItsOwnFile) {
    TempFolder folder;
    folder.Write("Base", Encrypted(8192));
    // Register is the kind allowed over Base. Since Encrypted(4096) repeats its bytes, the new
    // contents compare with a fresh call, and the length differs from the old 8192 bytes.
    EXPECT_EQ(WriteError(folder / "Base", Encrypted(4096), {}, FileKind::Register), "");
    EXPECT_EQ(Contents(folder / "Base"), Encrypted(4096));
}

// What is put at the target while the file is written is judged again before the rename.
TEST(SafeFileWriter, AFileOfAnotherKindPutThereMeanwhileIsNotReplaced) {
    TempFolder folder;
    {
        // The writer is scoped so its destructor has run before the folder is listed at the end.
        SafeFileWriter writer(folder / "report.pdf", FileKind::Pdf);
        writer.Write(kPdf);
        // A CSV lands at the target after the PDF bytes are written but before Commit. Commit must
        // judge the target again, throw, and leave the CSV in place.
        folder.Write("report.pdf", kCsv);
        try {
            writer.Commit();
            ADD_FAILURE() << "the CSV file was replaced";
        } catch (const IoError& error) {
            EXPECT_NE(std::string(error.what()).find("it is not a PDF file"), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(Contents(folder / "report.pdf"), kCsv);
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"report.pdf"});
}

// A file-size limit makes the writes fail the way a full disk does.
TEST(SafeFileWriter, AFailingWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    folder.Write("clients.csv", kCsv);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Ignoring
    // the signal makes the write fail with EFBIG instead, reported as "File too large".
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    // Only the soft limit is lowered, to 1024 bytes against 100000 written, so it can be raised
    // back to the saved value.
    tiny.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const std::string error = WriteError(folder / "clients.csv", std::string(100000, 'x'));
    // The limit and the handler are restored right after the write, so the checks and later tests
    // run without them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(error.find("cannot be written: File too large"), std::string::npos) << error;
    EXPECT_EQ(Contents(folder / "clients.csv"), kCsv);
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"clients.csv"});
}

// A writer the PDF library calls back answers false and keeps the failure for the commit.
TEST(SafeFileWriter, AFailedTryWriteIsToldAtTheCommit) {
    TempFolder folder;
    folder.Write("report.pdf", kPdf);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    tiny.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    std::string error;
    {
        SafeFileWriter writer(folder / "report.pdf", FileKind::Pdf);
        const std::string piece(1000, 'x');
        bool written = true;
        // 200 pieces of 1000 bytes would pass the 1024-byte limit many times over. The loop ends
        // at the first false TryWrite.
        for (int i = 0; i < 200 && written; ++i) {
            written = writer.TryWrite(piece.data(), piece.size());
        }
        EXPECT_FALSE(written);
        // After a failed TryWrite, written() reports false and any further TryWrite also returns
        // false. The failure is kept and thrown by Commit.
        EXPECT_FALSE(writer.written());
        EXPECT_FALSE(writer.TryWrite("more", 4));
        try {
            writer.Commit();
        } catch (const IoError& failure) {
            error = failure.what();
        }
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    // The whole message is pinned: the PDF wording, the path and the system text for EFBIG.
    EXPECT_EQ(error, "The PDF file " + (folder / "report.pdf").string() +
                         " cannot be written: File too large");
    EXPECT_EQ(Contents(folder / "report.pdf"), kPdf);
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"report.pdf"});
}

TEST(SafeFileWriter, NothingReachesTheTargetUntilCommitAndAnAbandonedWriteLeavesNoTrace) {
    TempFolder folder;
    folder.Write("letter.txt", "old");
    {
        // No Commit is called. The writer is destroyed at the end of the block, and the old
        // contents plus the unchanged listing show the half write left no trace.
        SafeFileWriter writer(folder / "letter.txt", FileKind::Text);
        writer.Write("half");
        EXPECT_EQ(Contents(folder / "letter.txt"), "old");
    }
    EXPECT_EQ(Contents(folder / "letter.txt"), "old");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"letter.txt"});
}

} // namespace
} // namespace ori9

/*
 * Checks WritePdfFile and PdfDevice. A printing job is handed to WritePdfFile as a callback on a
 * PrintDevice, and the file must come out whole or not at all. Each refusal or write failure
 * surfaces as an IoError whose message names the file and a reason. The tests check that the
 * folder is left as it was after each failure. The full-disk and read-only cases mount a small
 * tmpfs and are skipped where mounting fails.
 */
#include "support/temp_folder.h"

#include "core/io_error.h"
#include "print/pdf/pdf_device.h"
#include "print/pdf/pdf_file_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

// `pages` pages of numbered lines.
void Pages(PrintDevice& device, int pages) {
    // NewPage is called before every page but the first, then 50 lines are printed. EndDocument
    // closes the job.
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            device.NewPage();
        }
        for (int line = 0; line < 50; ++line) {
            device.Print(10, "Page " + std::to_string(page) + " line " + std::to_string(line) +
                                 " The quick brown fox jumps over the lazy dog 0123456789");
            device.EndLine();
        }
    }
    device.EndDocument();
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names are sorted so that comparisons do not depend on the order in which the directory lists its
// entries.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A small file system of its own (a tmpfs), for a full or read-only disk; needs root.
class Mounted {
  public:
    // mounted() is true only if the mount command exits with 0. Tests check it and skip where
    // mounting is not possible.
    Mounted(const fs::path& at, const std::string& options) : m_at(at) {
        fs::create_directories(at);
        const std::string command =
            "mount -t tmpfs -o " + options + " ori9-test '" + at.string() + "' 2>/dev/null";
        m_mounted = std::system(command.c_str()) == 0;
    }
    // Unmounts only what this object mounted.
    ~Mounted() {
        if (m_mounted) {
            std::system(("umount '" + m_at.string() + "'").c_str());
        }
    }
    bool mounted() const { return m_mounted; }

  private:
    fs::path m_at;
    bool m_mounted = false;
};

// The message of the IoError a job of `pages` pages meets at `file`; empty when it is written.
std::string WriteError(const fs::path& file, int pages) {
    // On failure, the error's where() must be the path that was asked for, not some other file.
    try {
        WritePdfFile(file, [pages](PrintDevice& device) { Pages(device, pages); });
    } catch (const IoError& error) {
        EXPECT_EQ(error.where(), file.string());
        return error.what();
    }
    return {};
}

TEST(WritePdfFile, WritesAWholePdfAndNothingBesideIt) {
    TempFolder folder;
    const fs::path file = folder / "report.pdf";
    WritePdfFile(file, [](PrintDevice& device) { Pages(device, 3); });
    const std::string pdf = Contents(file);
    // A whole PDF starts with its header and has %%EOF within its last 8 bytes. The folder must
    // hold no other files afterwards.
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"report.pdf"});
}

TEST(WritePdfFile, RefusesAPlaceThatCannotHoldTheFile) {
    TempFolder folder;
    fs::create_directory(folder / "folder.pdf");
    folder.Write("plain", "not a folder");
    const struct {
        const char* what;
        fs::path file;
        std::string reason;
    } cases[] = {
        {"a folder in place of the file", folder / "folder.pdf", "it is a folder"},
        {"a missing folder", folder / "missing/x.pdf",
         "the folder " + (folder / "missing").string() + " does not exist"},
        {"a file in place of the folder", folder / "plain/x.pdf", "Not a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteError(c.file, 1),
                  "The PDF file " + c.file.string() + " cannot be written: " + c.reason)
            << c.what;
    }
    // After each refusal, the folder, the plain file and its content are all left as they were.
    EXPECT_TRUE(fs::is_directory(folder / "folder.pdf"));
    EXPECT_TRUE(fs::is_empty(folder / "folder.pdf"));
    EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"folder.pdf", "plain"}));
    EXPECT_EQ(Contents(folder / "plain"), "not a folder");
}

// A link is not a PDF: it is neither followed nor replaced.
TEST(WritePdfFile, RefusesASymbolicLinkAndKeepsWhatItPointsTo) {
    TempFolder folder;
    folder.Write("elsewhere.txt", "keep me");
    fs::create_symlink(folder / "elsewhere.txt", folder / "report.pdf");
    EXPECT_EQ(WriteError(folder / "report.pdf", 1),
              "The PDF file " + (folder / "report.pdf").string() +
                  " cannot be written: it is a symbolic link");
    EXPECT_EQ(Contents(folder / "elsewhere.txt"), "keep me");
    EXPECT_TRUE(fs::is_symlink(folder / "report.pdf"));
    EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"elsewhere.txt", "report.pdf"}));
}

// A PDF replaces an earlier PDF; the register of any folder, an export or a text is kept.
TEST(WritePdfFile, ReplacesAnEarlierPdfButNoFileOfAnotherKind) {
    TempFolder folder;
    WritePdfFile(folder / "report.pdf", [](PrintDevice& device) { Pages(device, 1); });
    const std::string onePage = Contents(folder / "report.pdf");
    WritePdfFile(folder / "report.pdf", [](PrintDevice& device) { Pages(device, 3); });
    // The second job replaces the first: the file grows from one page to three.
    EXPECT_GT(Contents(folder / "report.pdf").size(), onePage.size());

    fs::create_directory(folder / "other");
    const std::string encrypted(8192, '\x01');
    folder.Write("other/Base", encrypted);
    folder.Write("clients.csv", "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n");
    const struct {
        fs::path file;
        std::string reason;
    } cases[] = {
        {folder / "other/Base", "it is named as a file of a client register"},
        {folder / "other/Base-journal", "it is named as a file of a client register"},
        {folder / "clients.csv", "it is not a PDF file"},
    };
    for (const auto& c : cases) {
        const std::string error = WriteError(c.file, 1);
        // rfind with position 0 checks only that the message starts with the expected text, since
        // it may go on after the reason.
        EXPECT_EQ(
            error.rfind("The PDF file " + c.file.string() + " cannot be written: " + c.reason, 0),
            0u)
            << error;
    }
    // The refused register file keeps its bytes, and no journal is created beside it.
    EXPECT_EQ(Contents(folder / "other/Base"), encrypted);
    EXPECT_EQ(FilesIn(folder / "other"), std::vector<std::string>{"Base"});
    EXPECT_EQ(FilesIn(folder.path()),
              (std::vector<std::string>{"clients.csv", "other", "report.pdf"}));
}

// 200 pages do not fit in 96k. The write fails with the system's message, the older file keeps its
// bytes, and no partial file is left behind.
TEST(WritePdfFile, AFullDiskLeavesTheOlderFileAndNoPart) {
    TempFolder folder;
    const Mounted disk(folder / "disk", "size=96k");
    if (!disk.mounted()) {
        GTEST_SKIP() << "a small file system cannot be mounted here";
    }
    const fs::path file = folder / "disk/report.pdf";
    std::ofstream(file) << "%PDF-1.5 the older report";
    EXPECT_EQ(WriteError(file, 200),
              "The PDF file " + file.string() + " cannot be written: No space left on device");
    EXPECT_EQ(Contents(file), "%PDF-1.5 the older report");
    EXPECT_EQ(FilesIn(folder / "disk"), std::vector<std::string>{"report.pdf"});
}

TEST(WritePdfFile, AFolderThatCannotBeWrittenIsRefused) {
    TempFolder folder;
    const Mounted disk(folder / "disk", "ro,size=64k");
    if (!disk.mounted()) {
        GTEST_SKIP() << "a read-only file system cannot be mounted here";
    }
    const fs::path file = folder / "disk/report.pdf";
    EXPECT_EQ(WriteError(file, 1),
              "The PDF file " + file.string() + " cannot be written: Read-only file system");
    // Nothing is created on the read-only disk.
    EXPECT_TRUE(fs::is_empty(folder / "disk"));
}

TEST(PdfDevice, SaysSoWhenItsBytesCannotBeKept) {
    int calls = 0;
    // The byte sink accepts its first two calls and refuses every one after that. Written() must
    // then report failure with a reason, while a sink that accepts everything reports success.
    PdfDevice device([&calls](const unsigned char*, unsigned int) { return ++calls < 3; });
    Pages(device, 5);
    EXPECT_FALSE(device.Written().ok());
    EXPECT_NE(device.Written().reason(), "");
    PdfDevice kept([](const unsigned char*, unsigned int) { return true; });
    Pages(kept, 1);
    EXPECT_TRUE(kept.Written().ok());
}

} // namespace
} // namespace ori9

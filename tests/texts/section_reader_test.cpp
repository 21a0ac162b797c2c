/*
 * Checks the section reader and what is built on it. ReadSectionFromText collects the lines
 * between key lines in a text, and a key line matches when its first ten characters, or the given
 * width, equal the key exactly. DataFolder finds files whatever their letter case and reads
 * sections through an index that must agree with the plain reader; it also rereads a file that was
 * changed, removed or put back. CharacteristicsLines cuts fixed columns out of keyed lines, and
 * the key helpers build keys and file names.
 */
#include "texts/characteristics.h"
#include "texts/data_folder.h"
#include "texts/keys.h"
#include "texts/section_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace ori9 {
namespace {

using Lines = std::vector<std::string>;

TEST(ReadSectionFromText, ReturnsTheLinesBetweenTheKeyLines) {
    const std::string file = "GN17E\nfirst\nsecond\nGN17E\n";
    EXPECT_EQ(ReadSectionFromText(file, "GN17E").lines, (Lines{"first", "second"}));
    // GN1E is a different key, not a prefix of the key line to search for, so nothing is read.
    EXPECT_TRUE(ReadSectionFromText(file, "GN1E").lines.empty());
}

TEST(ReadSectionFromText, KeyLinesMatchOnTheirFirstTenCharactersExactly) {
    // The first ten characters of the line are compared with the whole key. A trailing blank or
    // extra letters within ten characters break the match, letters after the tenth are ignored
    // (REP_4_2_1Ex), and case counts. An eleven-character key can never match.
    EXPECT_TRUE(ReadSectionFromText("GN17E \ntext\nGN17E \n", "GN17E").lines.empty());
    EXPECT_TRUE(ReadSectionFromText("LKY23Eabc\ntext\nLKY23Eabc\n", "LKY23E").lines.empty());
    EXPECT_EQ(ReadSectionFromText("REP_4_2_1Ex\ntext\nREP_4_2_1E\n", "REP_4_2_1E").lines,
              (Lines{"text"}));
    EXPECT_TRUE(ReadSectionFromText("gn17e\ntext\ngn17e\n", "GN17E").lines.empty());
    EXPECT_TRUE(ReadSectionFromText("ABCDEFGHIJK\nx\nABCDEFGHIJK\n", "ABCDEFGHIJK").lines.empty());
}

TEST(ReadSectionFromText, CollectsEverySectionOfTheKeyInFileOrder) {
    const std::string file = "K1E\ntop\nK1E\nK2E\nother\nK2E\nnoise\nK1E\n\nbottom\nK1E\n";
    // Lines between sections, like noise and the K2E section, are skipped. The K1E sections join
    // in file order, and the empty line inside is kept.
    EXPECT_EQ(ReadSectionFromText(file, "K1E").lines, (Lines{"top", "", "bottom"}));
}

TEST(ReadSectionFromText, AnUnclosedSectionRunsToTheEndOfTheFile) {
    const Section section = ReadSectionFromText("K1E\nonly\nlines\n", "K1E");
    EXPECT_EQ(section.lines, (Lines{"only", "lines"}));
    EXPECT_TRUE(section.unclosed);
}

TEST(ReadSectionFromText, KeepsBlanksAndDropsCarriageReturns) {
    const std::string file = "K1E\r\n  emphasis  \r\nplain\r\nK1E\r\n";
    // Only the carriage returns go; leading and trailing blanks stay, and a leading blank is what
    // marks an emphasis line.
    EXPECT_EQ(ReadSectionFromText(file, "K1E").lines, (Lines{"  emphasis  ", "plain"}));
}

TEST(ReadSectionFromText, TheMatchReaderComparesSixCharacters) {
    const std::string file = "EXECLE extra\ntext\nEXECLE\n";
    // The line "EXECLE extra" matches at width 6 because only its first six characters are
    // compared.
    EXPECT_EQ(ReadSectionFromText(file, "EXECLE", 6).lines, (Lines{"text"}));
    // With ten characters only the bare closing line is a key line: it opens a section
    // that runs to the end of the file.
    const Section tenWide = ReadSectionFromText(file, "EXECLE");
    EXPECT_TRUE(tenWide.lines.empty());
    EXPECT_TRUE(tenWide.unclosed);
}

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = std::filesystem::temp_directory_path() /
                 ("ori9-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left at this path by an earlier run before the test writes its files.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }
    void Write(const std::string& name, const std::string& content) {
        std::ofstream(m_root / name, std::ios::binary) << content;
    }
    std::filesystem::path m_root;
};

TEST_F(DataFolderTest, FindsFilesWhateverTheirLetterCase) {
    Write("dmy.txt", "Y-5E\nA good year.\nY-5E\n");
    DataFolder folder(m_root);
    EXPECT_EQ(folder.ReadSection("DMY.TXT", "Y-5E").lines, (Lines{"A good year."}));
    EXPECT_EQ(folder.ReadSection("Dmy.Txt", "Y-5E").lines, (Lines{"A good year."}));
}

TEST_F(DataFolderTest, AMissingFileIsReportedAndGivesNoLines) {
    DataFolder folder(m_root);
    const Section section = folder.ReadSection("LNE.TXT", "LKY97E");
    EXPECT_FALSE(section.fileFound);
    EXPECT_TRUE(section.lines.empty());
    // A name that climbs out of the folder is not found.
    EXPECT_FALSE(folder.ReadSection("../etc/passwd", "root").fileFound);
}

TEST_F(DataFolderTest, IndexedReadingAgreesWithThePlainReader) {
    // K12345678X is ten characters, so the line K12345678Xtail also closes its section. The key
    // K12345678Xtail is longer than ten and matches nothing, and the last K1E opens an unclosed
    // section.
    const std::string file = "K1E\na\nK1E\nK12345678X\nb\nK12345678Xtail\nK1E\n\nc\nK1E\nK1E\nd\n";
    Write("f.txt", file);
    DataFolder folder(m_root);
    for (const char* key : {"K1E", "K12345678X", "K2E", "K12345678Xtail"}) {
        const Section indexed = folder.ReadSection("f.txt", key);
        const Section plain = ReadSectionFromText(file, key);
        EXPECT_EQ(indexed.lines, plain.lines) << key;
        EXPECT_EQ(indexed.unclosed, plain.unclosed) << key;
    }
}

TEST_F(DataFolderTest, SeesAFileThatChangedOnDisk) {
    Write("f.txt", "K1E\nold\nK1E\n");
    DataFolder folder(m_root);
    EXPECT_EQ(folder.ReadSection("f.txt", "K1E").lines, (Lines{"old"}));
    Write("f.txt", "K1E\nnew text\nK1E\n"); // a different size is enough to notice
    EXPECT_EQ(folder.ReadSection("f.txt", "K1E").lines, (Lines{"new text"}));
}

TEST_F(DataFolderTest, IndexedReadingAgreesWithThePlainReaderForEveryKindOfKey) {
    // Carriage returns, a key line at the very end without a newline, keys that look like
    // keys and keys that do not (lower case, blanks, empty), text lines that start like keys.
    const std::string file = "LKY10H\r\nfirst\r\nLKY10H\r\nY-5E\nA-B\nabc\n\nmid text\nabc\n"
                             "K1E tail\nK1E\n0123456789 digits first\nsecond\n\n0123456789\n"
                             "REP_4_2_1E\nlast line\nY-5E";
    Write("f.txt", file);
    DataFolder folder(m_root);
    // The empty key, text lines used as keys and a key line without a final newline must give the
    // same lines and unclosed flag from both readers.
    for (const char* key : {"LKY10H", "Y-5E", "A-B", "abc", "", "K1E", "K1E tail", "0123456789",
                            "REP_4_2_1E", "last line", "first", "LKY10", "missing"}) {
        const Section indexed = folder.ReadSection("f.txt", key);
        const Section plain = ReadSectionFromText(file, key);
        EXPECT_EQ(indexed.lines, plain.lines) << key;
        EXPECT_EQ(indexed.unclosed, plain.unclosed) << key;
    }
    EXPECT_EQ(folder.ReadSection("f.txt", "LKY10H").lines, (Lines{"first"}));
    EXPECT_EQ(folder.ReadSection("f.txt", "abc").lines, (Lines{"", "mid text"}));
}

TEST_F(DataFolderTest, ReadsTheWholeFileAsBytes) {
    const std::string line("na\xC9ma\x00\xFF", 7); // a NUL and high bytes stay as they are
    std::string bytes = "K1E\n" + line + "\nK1E\n";
    bytes += std::string(70000, 'x'); // more than any one buffer
    Write("f.txt", bytes);
    DataFolder folder(m_root);
    // F.TXT still finds f.txt, and ReadFile returns every byte unchanged.
    EXPECT_EQ(folder.ReadFile("F.TXT"), bytes);
    EXPECT_EQ(folder.ReadSection("f.txt", "K1E").lines, (Lines{line}));
}

TEST_F(DataFolderTest, SeesAChangeToAFileUntouchedForLongWithinASecond) {
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    Write("f.txt", "K1E\nold\nK1E\n");
    // The write time is set an hour back, then one second later after the rewrite, and the read
    // waits over a second. The new text must be seen even though the file's time stays old.
    std::filesystem::last_write_time(m_root / "f.txt", longAgo);
    DataFolder folder(m_root);
    EXPECT_EQ(folder.ReadSection("f.txt", "K1E").lines, (Lines{"old"}));
    Write("f.txt", "K1E\nnew text\nK1E\n");
    std::filesystem::last_write_time(m_root / "f.txt", longAgo + std::chrono::seconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(folder.ReadSection("f.txt", "K1E").lines, (Lines{"new text"}));
}

TEST_F(DataFolderTest, FindsAFileAgainAfterItWasRemovedAndPutBack) {
    Write("f.txt", "K1E\nold\nK1E\n");
    DataFolder folder(m_root);
    EXPECT_EQ(folder.ReadSection("f.txt", "K1E").lines, (Lines{"old"}));
    std::filesystem::remove(m_root / "f.txt");
    EXPECT_FALSE(folder.ReadSection("f.txt", "K1E").fileFound);
    // Put back under another letter case, the file is found again, so losing it once does not stop
    // later reads.
    Write("F.TXT", "K1E\nback again\nK1E\n");
    EXPECT_EQ(folder.ReadSection("f.txt", "K1E").lines, (Lines{"back again"}));
}

TEST(CharacteristicsLines, TakesColumnsEightToEightySevenOfMatchingKeys) {
    const std::string text80(80, 'x');
    const std::string file = "97LKY  quick mind\n"
                             "7BNO   seeker of truth\n"
                             "  97LKY deep feeling\n"
                             "23LKY  not this one\n"
                             "97LKY  " +
                             text80 +
                             "TAIL\n"
                             "97LKY\n";
    // Columns 8 to 87 are the 80 characters after the 7-column key field. Only lines starting with
    // one of the keys count, in file order: the indented line and 23LKY are left out, the long
    // line loses TAIL, and the bare 97LKY gives an empty line.
    EXPECT_EQ(CharacteristicsLines(file, {"97LKY", "7BNO"}),
              (Lines{"quick mind", "seeker of truth", text80, ""}));
}

TEST(Keys, AreBuiltFromTheNumbersAndTheLanguage) {
    EXPECT_EQ(LuckyKey(7, Language::English), "LKY97E");
    // In these cases the last digit is the digit root of the number: 7 gives 7, 104 gives 5, and
    // 244 gives 10 and then 1.
    EXPECT_EQ(LuckyKey(104, Language::Hindi), "LKY95H");
    EXPECT_EQ(LuckyKey(244, Language::English), "LKY91E");
    EXPECT_EQ(AlphabetKey('R', Language::English), "ALPRE");
    EXPECT_EQ(GeneralKey(1, 7, Language::English), "GN17E");
    EXPECT_STREQ(LuckyFile(Language::Hindi), "LNH.TXT");
}

} // namespace
} // namespace ori9

/*
 * Checks how a DataFolder reads sections when a ReadingEdits source is attached, and how the
 * catalog names files, languages, captions and shipped sections. ReadSection and
 * ReadSectionWithKeyWidth take a section from the edits when there is one for that file and key,
 * and otherwise read the file; ReadShippedSection reads the file even when an edit exists. Edits
 * are held as UTF-8 and come back in the bytes the shipped text uses: Windows-1252 for English and
 * the Hindi font bytes for Hindi.
 */
#include "texts/data_folder.h"
#include "texts/reading_catalog.h"
#include "texts/reading_edits.h"

#include "codecs/bhasha.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {
namespace {

// Edits held in a map, by the file name exactly as given and the key.
class MapEdits final : public ReadingEdits {
  public:
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> edits;
    std::optional<std::vector<std::string>> EditedLines(std::string_view file,
                                                        std::string_view key) const override {
        // No entry means no edit: nullopt makes the folder fall back to the file's own section, as
        // GN14E shows.
        const auto found = edits.find({std::string(file), std::string(key)});
        if (found == edits.end()) {
            return std::nullopt;
        }
        return found->second;
    }
};

class ReadingOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test's name, so different tests and
        // runs with other seeds do not share files.
        m_root =
            std::filesystem::temp_directory_path() /
            ("ori9-overlay-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_root);
        std::ofstream(m_root / "Gn1.TXT", std::ios::binary)
            << "GN13E\nShipped three.\nGN13E\nGN14E\nShipped four.\nGN14E\n";
        std::ofstream(m_root / "mat.txt", std::ios::binary) << "EXECLE\nShipped match.\nEXECLE\n";
        // The test keeps its own pointer to the edits. Edits added after SetEdits are still seen,
        // because the folder consults them when a section is read.
        m_edits = std::make_shared<MapEdits>();
        m_data = std::make_unique<DataFolder>(m_root);
        m_data->SetEdits(m_edits);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    std::filesystem::path m_root;
    std::shared_ptr<MapEdits> m_edits;
    std::unique_ptr<DataFolder> m_data;
};

TEST_F(ReadingOverlayTest, AnEditedSectionIsReadFromTheEditsEveryOtherFromTheFile) {
    m_edits->edits[{"Gn1.TXT", "GN13E"}] = {"Mine, caf\u00E9.", " Bold mine."};
    // The edit typed as UTF-8 café comes back with é as the single byte E9, the way English text
    // is stored.
    EXPECT_EQ(m_data->ReadSection("Gn1.TXT", "GN13E").lines,
              (std::vector<std::string>{"Mine, caf\xE9.", " Bold mine."}));
    EXPECT_EQ(m_data->ReadSection("Gn1.TXT", "GN14E").lines,
              std::vector<std::string>{"Shipped four."});
    EXPECT_EQ(m_data->ReadShippedSection("Gn1.TXT", "GN13E").lines,
              std::vector<std::string>{"Shipped three."});
}

TEST_F(ReadingOverlayTest, HindiEditsAreReadAsTheFontBytesTheShippedHindiUses) {
    const std::string line = "श्रद्धा और ज़िम्मेदारी";
    m_edits->edits[{"Gn1.TXT", "GN13H"}] = {line};
    const Section section = m_data->ReadSection("Gn1.TXT", "GN13H");
    ASSERT_EQ(section.lines.size(), 1u);
    EXPECT_EQ(DecodeBhasha(section.lines[0]), line);
    EXPECT_NE(section.lines[0], line); // bytes, not UTF-8
}

TEST_F(ReadingOverlayTest, TheMatchReaderWithItsShortKeyUsesTheEditToo) {
    m_edits->edits[{"mat.txt", "EXECLE"}] = {"My match words."};
    // Width 6 compares only the first six characters of key lines, yet the edit is found under the
    // full key.
    EXPECT_EQ(m_data->ReadSectionWithKeyWidth("mat.txt", "EXECLE", 6).lines,
              std::vector<std::string>{"My match words."});
}

TEST(ReadingCatalogTest, FileNamesAreTheProgramsSpellingInAnyCase) {
    // Any letter case maps to the program's own spelling, which differs by file (mat.txt stays
    // lower case). A name not in the catalog, a name with a folder part, and the empty name all
    // give nullopt.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"Gn1.TXT", "Gn1.TXT"},         {"gn1.txt", "Gn1.TXT"},    {"DMY.txt", "DMY.TXT"},
        {"MAT.TXT", "mat.txt"},         {"Gn4.TXT", std::nullopt}, {"../Gn1.TXT", std::nullopt},
        {"data/Gn1.TXT", std::nullopt}, {"Sle.txt", std::nullopt}, {"", std::nullopt}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(SectionedFileName(name), expected) << name;
    }
}

TEST(ReadingCatalogTest, TheLanguageIsInTheKey) {
    // The language letter is not always last: DLYE5F and DLYH5F carry it right after DLY, while
    // GN13E and Y-5H end with it.
    const std::vector<std::pair<const char*, Language>> cases = {
        {"GN13E", Language::English}, {"GN13H", Language::Hindi},     {"DLYE5F", Language::English},
        {"DLYH5F", Language::Hindi},  {"Y-5H", Language::Hindi},      {"5-FE", Language::English},
        {"EXECLH", Language::Hindi},  {"REP_4_2_1H", Language::Hindi}};
    for (const auto& [key, language] : cases) {
        EXPECT_EQ(SectionLanguage(key), language) << key;
    }
}

TEST(ReadingCatalogTest, CaptionsSayWhatTheReadingIsFor) {
    // A caption names the kind of reading in the file, the number the key holds and, after an em
    // dash, the language.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"Gn1.TXT", "GN13E", "General predictions, birth number 3 \u2014 English"},
        {"Gn3.TXT", "GN39H", "Detailed predictions, birth number 9 \u2014 Hindi"},
        {"LNE.TXT", "LKY23E", "Lucky number 23 \u2014 English"},
        {"Dly.TXT", "DLYH5F", "Daily predictions, daily number 5, favourable day \u2014 Hindi"},
        {"DMY.TXT", "7-UE", "Daily general prediction, number 7, un-favourable day \u2014 English"},
        {"DMY.TXT", "Y-2E", "Yearly predictions, year number 2 \u2014 English"},
        {"mat.txt", "RECONE", "Match making, not recommended (0 %) \u2014 English"},
        {"dls.txt", "NO_4H", "Daily share prediction, number 4 \u2014 Hindi"},
        {"ALP.txt", "ALPKE", "First letter K \u2014 English"}};
    for (const auto& [file, key, caption] : cases) {
        EXPECT_EQ(SectionCaption(file, key), caption);
    }
}

TEST(ReadingCatalogTest, TheShippedSectionsOfBothLanguagesAreListed) {
    // Reads the built data folder, so the listed ids depend on the files shipped with the build.
    const std::vector<SectionId> sections = ShippedSections(DataFolder(ORI9_BUILT_DATA));
    for (const SectionId& wanted : {SectionId{"Gn1.TXT", "GN13E"}, SectionId{"Gn1.TXT", "GN13H"},
                                    SectionId{"LNH.TXT", "LKY99H"}, SectionId{"Dly.TXT", "DLYE9U"},
                                    SectionId{"DMY.TXT", "Y-9H"}, SectionId{"mat.txt", "RECO2H"},
                                    SectionId{"REP.TXT", "REP_4_2_1E"}}) {
        EXPECT_NE(std::find(sections.begin(), sections.end(), wanted), sections.end())
            << wanted.file << " " << wanted.key;
    }
    const auto count = std::count_if(sections.begin(), sections.end(),
                                     [](const SectionId& s) { return s.file == "Gn2.TXT"; });
    EXPECT_EQ(count, 18); // birth numbers 1 to 9, in English and Hindi
}

} // namespace
} // namespace ori9

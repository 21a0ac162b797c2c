// The texts the program ships: every key the program can build has a reading in both
// languages, the files keep the layout the reader relies on, and every Hindi line
// decodes back to the source it was written in.
#include "babynames/baby_number.h"
#include "core/digits.h"
#include "core/name_number.h"
#include "core/repetition.h"
#include "core/sun_sign.h"
#include "core/text_trim.h"
#include "codecs/bhasha.h"
#include "texts/characteristics.h"
#include "texts/data_authoring.h"
#include "texts/data_folder.h"
#include "texts/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

// Built on the first call and then shared by every test here, so the built data folder is opened
// once; the path comes from the ORI9_BUILT_DATA build definition.
const DataFolder& Shipped() {
    static const DataFolder folder(ORI9_BUILT_DATA);
    return folder;
}

// Reads the whole file as raw bytes, with no newline translation, so encoded Hindi and line
// endings reach the checks as stored; a file that cannot be opened yields an empty string, not an
// error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every (file, key) the personal report, the daily screens and match making can ask for.
std::vector<std::pair<std::string, std::string>> EveryKey(Language language) {
    // Keys built by hand here end in the one-letter language code, except the daily keys, where it
    // follows DLY: for n = 3 and class F they are "3-F" plus the code and "DLY" plus the code plus
    // "3F".
    const char code = LanguageCode(language);
    std::vector<std::pair<std::string, std::string>> keys;
    // Each lucky total from 1 to 243 has its own key in the language's lucky file.
    for (int lucky = 1; lucky <= 243; ++lucky) {
        keys.emplace_back(LuckyFile(language), LuckyKey(lucky, language));
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        keys.emplace_back(files::kAlphabet, AlphabetKey(letter, language));
    }
    // Three readings per birth number: GeneralKey's first argument picks the reading, and reading
    // 3 is looked up in the detailed file.
    for (int birth = 1; birth <= 9; ++birth) {
        keys.emplace_back(files::kGeneral1, GeneralKey(1, birth, language));
        keys.emplace_back(files::kGeneral2, GeneralKey(2, birth, language));
        keys.emplace_back(files::kDetailed, GeneralKey(3, birth, language));
    }
    // One key per month, from the sign of that month's 15th day; should two months give the same
    // sign, that key is simply checked twice.
    for (int month = 1; month <= 12; ++month) {
        keys.emplace_back(files::kZodiac, ZodiacKey(SunSignOf(15, month), code));
    }
    for (const std::string& rule : AllRepetitionKeys()) {
        keys.emplace_back(files::kRepetition, RepetitionKey(rule, language));
    }
    for (int n = 1; n <= 9; ++n) {
        const std::string number = std::to_string(n);
        keys.emplace_back(files::kYearlyAndDaily, "Y-" + number + code);
        keys.emplace_back(files::kMonthly, "MTH" + number + code);
        keys.emplace_back(files::kShares, "NO_" + number + code);
        // Each number gets one key per day class in both the yearly-and-daily file and the daily
        // file, so 9 numbers give 27 keys in each.
        for (char dayClass : {'F', 'N', 'U'}) {
            keys.emplace_back(files::kYearlyAndDaily, number + "-" + dayClass + code);
            keys.emplace_back(files::kDaily, std::string("DLY") + code + number + dayClass);
        }
    }
    // The four match-making sections share the file and differ only in their base name before the
    // language code.
    for (const char* base : {"EXECL", "RECO1", "RECO2", "RECON"}) {
        keys.emplace_back(files::kMatch, std::string(base) + code);
    }
    return keys;
}

class EveryKeyTest : public ::testing::TestWithParam<Language> {};

// For each key the file must exist (the assertion ends the test at once, since every later key of
// that file would fail too), the section must be closed, and at least one of its lines must hold
// text once trimmed.
TEST_P(EveryKeyTest, HasAReadingThatIsClosedAndNotEmpty) {
    for (const auto& [file, key] : EveryKey(GetParam())) {
        const Section section = Shipped().ReadSection(file, key);
        ASSERT_TRUE(section.fileFound) << file;
        EXPECT_FALSE(section.unclosed) << file << " " << key;
        const bool hasText =
            std::any_of(section.lines.begin(), section.lines.end(),
                        [](const std::string& line) { return !Trim(line).empty(); });
        EXPECT_TRUE(hasText) << file << " has no reading for " << key;
    }
}

// Every tag from 10 to 99 and every BNO tag from 1 to 9 must select some lines, and no line of the
// file may exceed 87 bytes; size() counts bytes, not letters.
TEST_P(EveryKeyTest, EveryCharacteristicsKeyHasLinesThatFitTheColumns) {
    const char* file =
        GetParam() == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto content = Shipped().ReadFile(file);
    ASSERT_TRUE(content.has_value()) << file;
    std::vector<std::string> keys;
    for (int key = 10; key <= 99; ++key)
        keys.push_back(LkyTag(key));
    for (int number = 1; number <= 9; ++number)
        keys.push_back(BnoTag(number));
    for (const std::string& key : keys) {
        EXPECT_FALSE(CharacteristicsLines(*content, {key}).empty()) << file << " " << key;
    }
    for (std::string_view line : SplitLines(*content)) {
        EXPECT_LE(line.size(), 87u) << file << ": " << line;
    }
    // The bad numbers say why they are bad.
    const std::string badWord = GetParam() == Language::English ? "Bad number" : "ASauBa AMk";
    // Tags here run only from 10 to 99, so bad numbers above 99 have no line to check; the lines
    // of a tag are joined with blanks so a marker split across two lines still matches.
    for (int bad : BadNumbers()) {
        if (bad > 99)
            continue;
        std::string joined;
        for (const std::string& line : CharacteristicsLines(*content, {LkyTag(bad)}))
            joined += line + " ";
        EXPECT_NE(joined.find(badWord), std::string::npos) << file << " " << bad;
    }
}

// The name generator gives each instance a readable language suffix instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, EveryKeyTest,
                         ::testing::Values(Language::English, Language::Hindi),
                         [](const auto& info) { return LanguageText(info.param); });

// Every file of the built folder except the two named ones and dot files must have key lines, and
// each distinct key line must occur an even number of times because a section opens and closes
// with the same line: a key seen three times leaves 3 % 2 = 1 and fails.
TEST(ShippedFiles, KeyLinesComeInPairsAndHaveNoTrailingBlanks) {
    for (const auto& entry : fs::directory_iterator(ORI9_BUILT_DATA)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name == "Sle.txt" || name == "SLh.txt" ||
            name.front() == '.') {
            continue;
        }
        const std::string content = ReadAll(entry.path());
        std::map<std::string, int> keyLines;
        for (std::string_view line : SplitLines(content)) {
            if (IsSourceKeyLine(line)) {
                ++keyLines[std::string(line)];
            }
            const std::string_view trimmed = Trim(line);
            // Flags a line that becomes a key line only once trimmed; lines starting with a blank
            // are excluded, so only trailing blanks are reported.
            if (trimmed != line && IsSourceKeyLine(trimmed) && line.front() != ' ') {
                ADD_FAILURE() << name << ": key line with trailing blanks: \"" << line << "\"";
            }
        }
        for (const auto& [key, count] : keyLines) {
            EXPECT_EQ(count % 2, 0) << name << ": section " << key << " is not closed";
        }
        EXPECT_FALSE(keyLines.empty()) << name;
    }
}

// Round-trips each line of the Hindi sources through the encoder and decoder. Files ending in
// .lines hold a label before a '|' and only the text after it is checked; when there is no '|',
// npos + 1 wraps to 0 and the whole line is used. Other files skip blank and key lines.
TEST(ShippedFiles, EveryHindiLineDecodesBackToItsSource) {
    const fs::path hindi = fs::path(ORI9_SOURCE_DATA) / "hindi";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(hindi)) {
        const std::string source = ReadAll(entry.path());
        const bool characteristics = entry.path().extension() == ".lines";
        for (std::string_view line : SplitLines(source)) {
            std::string_view text = line;
            if (characteristics) {
                text = line.substr(line.find('|') + 1);
            } else if (line.empty() || IsSourceKeyLine(line)) {
                continue;
            }
            const BhashaEncoded encoded = EncodeBhasha(text);
            // A line the encoder rejects stops the test, reporting the file and the encoder's
            // error.
            ASSERT_TRUE(encoded.ok()) << entry.path().filename() << ": " << encoded.error;
            EXPECT_EQ(DecodeBhasha(encoded.bytes), text) << entry.path().filename();
            ++checked;
        }
    }
    // Guards against passing with nothing checked, such as an empty source folder.
    EXPECT_GT(checked, 1000);
}

// One row of a baby-name list, in the column order of the CSV header.
struct BabyName {
    std::string name, meaning, alpha;
    int number = 0;
};

// The header must match exactly; each later row is split at every comma, so a meaning that itself
// holds a comma gives more than four fields and the row is reported and left out. A fourth field
// that is not a number makes std::stoi throw, which fails the test.
std::vector<BabyName> ReadNames(const std::string& file) {
    std::istringstream in(ReadAll(fs::path(ORI9_BUILT_DATA) / "babynames" / file));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "NameE,MeanE,alpha,num");
    std::vector<BabyName> names;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, ',');)
            fields.push_back(field);
        EXPECT_EQ(fields.size(), 4u) << line;
        if (fields.size() == 4) {
            names.push_back({fields[0], fields[1], fields[2], std::stoi(fields[3])});
        }
    }
    return names;
}

// Upper-cases byte by byte; the cast to unsigned char keeps bytes above 127 from reaching toupper
// as negative values.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

class BabyNamesTest : public ::testing::TestWithParam<const char*> {};

// Checks each list in file order: names strictly ascending, which also rejects duplicates since
// equal neighbours fail the less-than test, a meaning present, a name the scanner accepts, a
// number equal to the repeated digit sum of the scan total, and an alpha group found in
// FirstAlphaGroups.
TEST_P(BabyNamesTest, AreSortedWithRightGroupsAndNumbers) {
    const std::vector<BabyName> names = ReadNames(GetParam());
    EXPECT_GE(names.size(), 700u);
    const auto& groups = FirstAlphaGroups();
    std::set<std::string> used;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const BabyName& baby = names[i];
        if (i > 0) {
            EXPECT_LT(names[i - 1].name, baby.name) << "order or duplicate";
        }
        EXPECT_FALSE(baby.meaning.empty()) << baby.name;
        const std::string upper = Upper(baby.name);
        const NameScan scan = ScanName(upper);
        EXPECT_TRUE(scan.accepted()) << baby.name;
        EXPECT_EQ(baby.number, RepeatedDigitSum(scan.total)) << baby.name;
        EXPECT_NE(std::find(groups.begin(), groups.end(), baby.alpha), groups.end()) << baby.name;
        // A name's group is its first two letters when the second is H and the first is one of
        // BCDGJKPST, else its first letter: "Bhavya" gives BH, "Harsh" gives H. A one-letter name
        // yields a one-character substr, which the size test turns away.
        const std::string twoLetters = upper.substr(0, 2);
        const bool twoLetterGroup =
            twoLetters.size() == 2 && twoLetters[1] == 'H' &&
            std::string("BCDGJKPST").find(twoLetters[0]) != std::string::npos;
        EXPECT_EQ(baby.alpha, twoLetterGroup ? twoLetters : upper.substr(0, 1)) << baby.name;
        used.insert(baby.alpha);
    }
    // Each list on its own must use at least 30 distinct groups.
    EXPECT_GE(used.size(), 30u);
}

// Instances are named by the file's first three letters, Mal and Fem.
INSTANTIATE_TEST_SUITE_P(Lists, BabyNamesTest, ::testing::Values("Mal.csv", "Fem.csv"),
                         [](const auto& info) { return std::string(info.param).substr(0, 3); });

} // namespace
} // namespace ori9

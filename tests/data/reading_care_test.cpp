// The readings are handed to a paying client: partners are named from one sign group, a
// line never leans on a sentence that is not there, a new spelling is offered rather than
// prescribed, a gem to be tried first is never named without that caution, a patient is
// never told to be careful with medicines without the doctor, the client-visible words
// are spelt right, and a total of 9 is told only about itself.
#include "charts/bad_number_texts.h"
#include "core/digits.h"
#include "core/name_number.h"
#include "core/sun_sign.h"
#include "core/text_trim.h"
#include "support/shipped_readings.h"
#include "texts/characteristics.h"
#include "texts/keys.h"
#include "texts/section_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool IsHindiKey(const std::string& key) {
    return key.back() == 'H' || key.starts_with("DLYH");
}

struct ShippedSection {
    std::string file, key;
    std::vector<std::string> lines; // Hindi decoded to UTF-8
};

// Every section of the shipped (built) reading files of one language, in file order.
std::vector<ShippedSection> Sections(Language language) {
    const bool hindi = language == Language::Hindi;
    std::vector<ShippedSection> sections;
    for (const char* file :
         {LuckyFile(language), files::kAlphabet, files::kGeneral1, files::kGeneral2,
          files::kDetailed, files::kZodiac, files::kRepetition, files::kYearlyAndDaily,
          files::kMonthly, files::kDaily, files::kShares, files::kMatch}) {
        const auto content = Shipped().ReadFile(file);
        EXPECT_TRUE(content.has_value()) << file;
        if (!content) {
            continue;
        }
        static const std::regex keyLine("[A-Z0-9_-]{2,10}");
        ShippedSection* open = nullptr;
        for (std::string_view raw : SplitLines(*content)) {
            const std::string line(raw);
            if (std::regex_match(line, keyLine)) {
                if (open != nullptr && open->key == line) {
                    open = nullptr;
                } else if (open == nullptr) {
                    sections.push_back({file, line, {}});
                    open = &sections.back();
                }
                continue;
            }
            if (open != nullptr) {
                open->lines.push_back(hindi && IsHindiKey(open->key) ? DecodeBhasha(line) : line);
            }
        }
    }
    std::erase_if(sections, [&](const ShippedSection& s) { return IsHindiKey(s.key) != hindi; });
    return sections;
}

class ClientReadings : public ::testing::TestWithParam<Language> {};

INSTANTIATE_TEST_SUITE_P(Languages, ClientReadings,
                         ::testing::Values(Language::English, Language::Hindi),
                         [](const auto& info) { return LanguageText(info.param); });

struct SignName {
    const char* english;
    const char* hindi;
    int day, month; // a date in the sign
};
constexpr SignName kSigns[] = {
    {"Capricorn", "मकर", 1, 1}, {"Aquarius", "कुंभ", 1, 2},    {"Pisces", "मीन", 1, 3},
    {"Aries", "मेष", 1, 4},      {"Taurus", "वृष", 1, 5},      {"Gemini", "मिथुन", 1, 6},
    {"Cancer", "कर्क", 1, 7},    {"Leo", "सिंह", 1, 8},        {"Virgo", "कन्या", 1, 9},
    {"Libra", "तुला", 1, 10},    {"Scorpio", "वृश्चिक", 1, 11}, {"Sagittarius", "धनु", 1, 12}};

// The match screen gives sign points only to a couple of one element group, so a line that
// names partners by sign names signs of one group.
TEST_P(ClientReadings, PartnerSentencesNameSignsOfOneGroup) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    int partnerLines = 0;
    for (const ShippedSection& section : Sections(language)) {
        if (section.file != files::kGeneral1 && section.file != files::kGeneral2 &&
            section.file != files::kDetailed) {
            continue;
        }
        for (const std::string& line : section.lines) {
            if (!(english ? std::regex_search(line, std::regex("[Pp]artner"))
                          : Has(line, "जीवनसाथी"))) {
                continue;
            }
            std::set<int> elements;
            for (const SignName& sign : kSigns) {
                const std::string name = english ? sign.english : sign.hindi;
                if (std::regex_search(line, std::regex("(^| )" + name + "( |,|।|$)"))) {
                    elements.insert(SunSignOf(sign.day, sign.month).element);
                }
            }
            partnerLines += elements.empty() ? 0 : 1;
            EXPECT_LE(elements.size(), 1u) << section.key << ": " << line;
        }
    }
    if (english) {
        EXPECT_GE(partnerLines, 9);
    }
}

// A cut left lines such as "शुक्र सुख का भी ग्रह है" ("Venus is also the planet of comfort")
// at the head of a paragraph, with nothing before them for the "also" to add to, and a
// stand-in gem offered for a gem the reading never named.
TEST(HindiReadings, LeaveNoOrphanAlso) {
    static const std::regex also("(^| )भी( |,|।|$)");
    int paragraphs = 0, standIns = 0;
    for (const ShippedSection& section : Sections(Language::Hindi)) {
        const bool birthOrSign = section.file == files::kGeneral1 ||
                                 section.file == files::kGeneral2 ||
                                 section.file == files::kDetailed || section.file == files::kZodiac;
        if (!birthOrSign) {
            continue;
        }
        bool paragraphStart = true;
        for (const std::string& line : section.lines) {
            const std::string text(Trim(line));
            // A paragraph opens a section, or follows a blank line or an emphasised heading
            // (" व्यवसाय, कार्य-क्षेत्र और धन", which has no full stop).
            if (text.empty() || (line.starts_with(" ") && !Has(text, "।"))) {
                paragraphStart = true;
                continue;
            }
            if (paragraphStart) {
                ++paragraphs;
                EXPECT_FALSE(std::regex_search(text, also)) << section.key << ": " << line;
            }
            paragraphStart = false;
            EXPECT_FALSE(Has(text, "स्वामी भी")) << section.key << ": " << line;
            if (Has(text, "विकल्प") || Has(text, "भी पहना")) {
                ++standIns;
                EXPECT_TRUE(Has(text, "न मिले") || Has(text, "न मिल सके") || Has(text, "संभव न हो") ||
                            Has(text, "के स्थान पर"))
                    << section.key << " offers a stand-in for a gem it does not name: " << line;
            }
        }
    }
    EXPECT_GT(paragraphs, 50);
    EXPECT_GE(standIns, 3);
}

// Every sentence of a lucky-number reading or a characteristics line that speaks of a new
// spelling offers it for consideration, as the English does ("worth considering").
TEST_P(ClientReadings, OfferANewSpellingForConsideration) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const std::regex advice(english ? "spelling" : "वर्तनी");
    const std::regex offered(english ? "[Cc]onsider" : "विचार किया जा सकता है|विचार करना उचित");
    static const std::regex sentenceEnd("[.;!?]( |$)|।|;");
    std::vector<std::pair<std::string, std::string>> texts; // where, text
    for (const ShippedSection& section : Sections(language)) {
        if (section.file == LuckyFile(language)) {
            std::string joined;
            for (const std::string& line : section.lines) {
                joined += std::string(Trim(line)) + " ";
            }
            texts.emplace_back(section.key, joined);
        }
    }
    const auto characteristics =
        Shipped().ReadFile(english ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile);
    ASSERT_TRUE(characteristics.has_value());
    for (int key = 10; key <= 99; ++key) {
        for (const std::string& line : CharacteristicsLines(*characteristics, {LkyTag(key)})) {
            texts.emplace_back(LkyTag(key), english ? line : DecodeBhasha(line));
        }
    }
    int sentences = 0;
    for (const auto& [where, text] : texts) {
        std::sregex_token_iterator it(text.begin(), text.end(), sentenceEnd, -1);
        for (; it != std::sregex_token_iterator(); ++it) {
            const std::string sentence = it->str();
            if (std::regex_search(sentence, advice)) {
                ++sentences;
                EXPECT_TRUE(std::regex_search(sentence, offered)) << where << ": " << sentence;
            }
        }
    }
    EXPECT_GE(sentences, 20);
}

// Hessonite, cat's eye and blue sapphire are worn only after a fair trial and advice: a
// line that names one says so, or the next line of its reading does.
TEST_P(ClientReadings, NameACarefulGemOnlyWithItsCaution) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const std::regex careful(english ? "hessonite|cat's eye|blue sapphire" : "गोमेद|लहसुनिया|नीलम",
                             std::regex::icase);
    const auto caution = [&](const std::string& line) {
        return english ? (Has(line, "only after") && Has(line, "trial"))
                       : (Has(line, "परख") && (Has(line, "सलाह") || Has(line, "परामर्श")));
    };
    // The white sapphire (सफ़ेद नीलम) stands in for the diamond and needs no trial.
    static const std::regex whiteSapphire("सफ़ेद नीलम");
    int named = 0;
    for (const ShippedSection& section : Sections(language)) {
        for (std::size_t i = 0; i < section.lines.size(); ++i) {
            const std::string& line = section.lines[i];
            if (!std::regex_search(std::regex_replace(line, whiteSapphire, ""), careful)) {
                continue;
            }
            ++named;
            const bool next = i + 1 < section.lines.size() && caution(section.lines[i + 1]);
            EXPECT_TRUE(caution(line) || next) << section.key << ": " << line;
        }
    }
    EXPECT_GE(named, 15);
}

// "Take care with medicines" on an unfavourable day could make a patient skip a dose: a
// period or daily reading that names medicines sends the reader to a doctor.
TEST_P(ClientReadings, SendAnyoneOnMedicinesToTheDoctor) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const std::regex medicine(english ? "\\b(medicines|medication|drugs|pills)\\b" : "दवा|औषधि",
                              std::regex::icase);
    for (const ShippedSection& section : Sections(language)) {
        if (section.file != files::kYearlyAndDaily && section.file != files::kMonthly &&
            section.file != files::kDaily) {
            continue;
        }
        for (const std::string& line : section.lines) {
            if (std::regex_search(line, medicine)) {
                EXPECT_TRUE(Has(line, english ? "doctor" : "डॉक्टर")) << section.key << ": " << line;
            }
        }
    }
}

// The totals 107, 116, 125 and 134 reduce to 8. A client whose name comes to 9 (or 99,
// 108, ...) is never told about them, and the Bad Numbers chart reads them with 8.
TEST_P(ClientReadings, TellANineNothingAboutTheTotalsOfEight) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const auto characteristics =
        Shipped().ReadFile(english ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile);
    ASSERT_TRUE(characteristics.has_value());
    const auto decoded = [&](std::vector<std::string> lines) {
        if (!english) {
            for (std::string& line : lines) {
                line = DecodeBhasha(line);
            }
        }
        return lines;
    };
    std::vector<std::string> shownToANine =
        decoded(CharacteristicsLines(*characteristics, {LkyTag(KeyNumber(9)), BnoTag(9)}));
    for (const std::string& line : Reading(LuckyFile(language), LuckyKey(9, language), language)) {
        shownToANine.push_back(line);
    }
    ASSERT_FALSE(shownToANine.empty());
    for (const std::string& line : shownToANine) {
        for (const char* total : {"107", "116", "125", "134"}) {
            EXPECT_FALSE(Has(line, total)) << "a total of 9 reads: " << line;
        }
    }
    const std::regex nine(english ? "reduces? to 9|As a 9" : "अंतिम योग 9");
    for (int total : {107, 116, 125, 134}) {
        const auto texts = BadNumberTexts(Shipped(), total, language);
        ASSERT_TRUE(texts.has_value());
        EXPECT_FALSE(texts->empty()) << total;
        std::string joined;
        for (const std::string& line : decoded(*texts)) {
            joined += line + " ";
        }
        EXPECT_FALSE(std::regex_search(joined, nine)) << total << ": " << joined;
        EXPECT_TRUE(Has(joined, std::to_string(total))) << total << ": " << joined;
    }
}

// Words a client reads on every report, letter and match sheet, spelt as they should be;
// the old program's slips are not carried into its readings or its own texts.
TEST(ClientVisibleTexts, CarryNoKnownMisspelling) {
    const std::vector<std::string> misspelt = {
        "अंको ",       "नहीं हें",           "योग्य नही ",
        "नही।",       "शुभकामनायें",        "लिये",
        "नम्बर",       "शुरुवात",           "small talks",
        "SAGITARIUS", "CAPRICON\"",      "stepping to next year",
        "write us",   "SauBakamanaayaoM"}; // शुभकामनायें as the Hindi font bytes of a raw string
    int files = 0;
    const auto check = [&](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        ++files;
        for (const std::string& word : misspelt) {
            EXPECT_FALSE(Has(content, word)) << path.filename() << ": " << word;
        }
    };
    for (const char* folder : {"english", "hindi"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(ORI9_SOURCE_DATA) / folder)) {
            check(entry.path());
        }
    }
    // The program's own texts: headings, verdicts, the match sheet and the letters.
    const fs::path source = fs::path(ORI9_SOURCE_DATA).parent_path() / "src";
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h") &&
            entry.path().parent_path().filename() != "codecs") {
            check(entry.path());
        }
    }
    EXPECT_GT(files, 100);
}

} // namespace
} // namespace ori9

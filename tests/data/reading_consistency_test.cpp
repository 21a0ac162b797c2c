// The readings of one report never contradict the program or each other: period readings
// stand alone (the program's period numbers do not run 1, 2, 3 ...), partners and signs
// are the ones the match table and the sign groups favour, every list of lucky days says
// where it comes from, the languages say the same, and advice stays within what
// numerology can honestly offer.
#include "charts/bad_number_texts.h"
#include "codecs/bhasha.h"
#include "core/date.h"
#include "core/digits.h"
#include "core/name_number.h"
#include "core/relationship.h"
#include "core/sun_sign.h"
#include "core/text_trim.h"
#include "matching/match.h"
#include "support/shipped_readings.h"
#include "texts/characteristics.h"
#include "texts/closing_lines.h"
#include "texts/data_folder.h"
#include "texts/keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Shown(const std::vector<std::string>& keys, Language language) {
    const char* file =
        language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto content = Shipped().ReadFile(file);
    std::vector<std::string> lines =
        content ? CharacteristicsLines(*content, keys) : std::vector<std::string>{};
    if (language == Language::Hindi) {
        for (std::string& line : lines) {
            line = DecodeBhasha(line);
        }
    }
    return lines;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::set<int> NumbersIn(const std::string& text) {
    std::set<int> numbers;
    static const std::regex number("\\d+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        numbers.insert(std::stoi(it->str()));
    }
    return numbers;
}

const std::string kWeekdays[2][7] = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"रविवार", "सोमवार", "मंगलवार", "बुधवार", "गुरुवार", "शुक्रवार", "शनिवार"}};

bool NamesAWeekday(const std::string& line, Language language) {
    for (const std::string& day : kWeekdays[language == Language::English ? 0 : 1]) {
        if (Has(line, day)) {
            return true;
        }
    }
    return false;
}

// The words of a line: split at blanks, ASCII punctuation and the danda.
std::vector<std::string> Tokens(std::string line) {
    const std::string danda = "।";
    for (auto at = line.find(danda); at != std::string::npos; at = line.find(danda, at)) {
        line.replace(at, danda.size(), " ");
    }
    std::vector<std::string> tokens;
    std::string current;
    for (char c : line + " ") {
        if (std::string_view(" ,.;:!?()\"|-").find(c) != std::string_view::npos) {
            if (!current.empty()) {
                tokens.push_back(current);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    return tokens;
}

class EachLanguage : public ::testing::TestWithParam<Language> {};

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage,
                         ::testing::Values(Language::English, Language::Hindi),
                         [](const auto& info) { return LanguageText(info.param); });

// The yearly number of 09/11/1984 runs 6, 5, 2, 1, 7, 1, 3, 2 over 2020-2027 and monthly
// numbers mostly step by 2, so a period reading may not lean on the one before or after.
TEST_P(EachLanguage, PeriodReadingsStandAlone) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const std::regex otherPeriod(
        english ? "(last|previous|next|coming|following) (year|month|day)|cycle|yesterday|"
                  "tomorrow|year before|year after"
                : "पिछले|पिछला|अगले|अगला|अगली|चक्र|बीते|आगामी",
        std::regex::icase);
    const std::string code(1, LanguageCode(language));
    int read = 0;
    for (int number = 1; number <= 9; ++number) {
        std::vector<std::pair<std::string, std::string>> readings = {
            {files::kYearlyAndDaily, "Y-" + std::to_string(number) + code},
            {files::kMonthly, "MTH" + std::to_string(number) + code}};
        for (const char* dayClass : {"F", "N", "U"}) {
            readings.emplace_back(files::kDaily, "DLY" + code + std::to_string(number) + dayClass);
        }
        for (const auto& [file, key] : readings) {
            for (const std::string& line : Reading(file, key, language)) {
                EXPECT_FALSE(std::regex_search(line, otherPeriod)) << key << ": " << line;
                ++read;
            }
        }
    }
    EXPECT_GT(read, 150);
}

// The man's row of the number table decides the match score, so a partner named to a
// reader of either sex must suit in both directions.
TEST_P(EachLanguage, PartnersAreThoseTheMatchTableFavoursBothWays) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const std::regex partnerList(english ? "[Pp]artners? born under (\\d(, \\d)*( or \\d)?)"
                                         : "जीवनसाथी.*?जन्मांक (\\d(, \\d)*( और \\d)?)");
    int lists = 0;
    for (int birth = 1; birth <= 9; ++birth) {
        for (int reading = 1; reading <= 3; ++reading) {
            const char* file = reading == 1   ? files::kGeneral1
                               : reading == 2 ? files::kGeneral2
                                              : files::kDetailed;
            const std::string key = GeneralKey(reading, birth, language);
            for (const std::string& line : Reading(file, key, language)) {
                std::smatch match;
                if (!std::regex_search(line, match, partnerList)) {
                    continue;
                }
                ++lists;
                for (int partner : NumbersIn(match[1].str())) {
                    EXPECT_TRUE(NumbersMatch(birth, partner) && NumbersMatch(partner, birth))
                        << key << ", partner " << partner << ": " << line;
                }
            }
        }
    }
    EXPECT_GE(lists, english ? 9 : 2);
}

struct SignName {
    const char* english;
    const char* hindi;
    int day, month; // a date in the sign
};
constexpr SignName kSignNames[] = {
    {"Capricorn", "मकर", 1, 1}, {"Aquarius", "कुंभ", 1, 2},    {"Pisces", "मीन", 1, 3},
    {"Aries", "मेष", 1, 4},      {"Taurus", "वृष", 1, 5},      {"Gemini", "मिथुन", 1, 6},
    {"Cancer", "कर्क", 1, 7},    {"Leo", "सिंह", 1, 8},        {"Virgo", "कन्या", 1, 9},
    {"Libra", "तुला", 1, 10},    {"Scorpio", "वृश्चिक", 1, 11}, {"Sagittarius", "धनु", 1, 12}};

// The signs named as good company in the zodiac reading of a sign, by key number.
std::set<int> CompanySigns(int keyNumber, Language language) {
    const bool english = language == Language::English;
    std::set<int> signs;
    const std::string key = "MRN" + std::to_string(keyNumber) + LanguageCode(language);
    for (const std::string& line : Reading(files::kZodiac, key, language)) {
        if (!(english ? Has(line, "natives") : Has(line, "राशि के लोग"))) {
            continue;
        }
        for (const SignName& name : kSignNames) {
            if (std::regex_search(line,
                                  std::regex(std::string("(^| )") +
                                             (english ? name.english : name.hindi) + "( |,|$)"))) {
                signs.insert(SunSignOf(name.day, name.month).keyNumber);
            }
        }
    }
    return signs;
}

TEST(SignReadings, NameOnlySignsOfTheirGroupTheSameInBothLanguages) {
    for (const SignName& own : kSignNames) {
        const SunSign& sign = SunSignOf(own.day, own.month);
        const std::set<int> english = CompanySigns(sign.keyNumber, Language::English);
        EXPECT_FALSE(english.empty()) << own.english;
        EXPECT_EQ(english, CompanySigns(sign.keyNumber, Language::Hindi)) << own.english;
        for (const SignName& other : kSignNames) {
            const SunSign& company = SunSignOf(other.day, other.month);
            if (english.contains(company.keyNumber)) {
                EXPECT_EQ(company.element, sign.element) << own.english << ": " << other.english;
            }
        }
    }
}

// A report shows days from the name, the birth number and the sign: each list says which,
// the sign gives no lucky numbers of its own (they would clash with some birth numbers of
// its dates), and the birth-number and sign readings say which days count first.
TEST_P(EachLanguage, EveryListOfDaysSaysWhereItComesFrom) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const std::string signLabel = english ? "Days of your sign:" : "राशि के अनुसार शुभ दिन";
    const std::string birthLabel = english ? "by your birth number:" : "जन्मांक के अनुसार शुभ दिन";
    const std::string countsFirst =
        english ? "days of your birth number count first" : "जन्मांक के दिन पहले माने जाते हैं";
    const std::string signCountsFirst =
        english ? "birth number's days count first" : "जन्मांक के दिन पहले माने जाते हैं";
    for (int keyNumber = 1; keyNumber <= 12; ++keyNumber) {
        const std::string key = "MRN" + std::to_string(keyNumber) + LanguageCode(language);
        bool saysWhichFirst = false;
        for (const std::string& line : Reading(files::kZodiac, key, language)) {
            saysWhichFirst = saysWhichFirst || Has(line, signCountsFirst);
            EXPECT_FALSE(
                std::regex_search(line, std::regex(english ? "[Ll]ucky numbers?" : "शुभ अंक")))
                << key << ": " << line;
            const bool dayList =
                english ? std::regex_search(line, std::regex("[Dd]ays?:")) : Has(line, "शुभ दिन");
            if (dayList && NamesAWeekday(line, language)) {
                EXPECT_TRUE(Has(line, signLabel)) << key << ": " << line;
            }
        }
        EXPECT_TRUE(saysWhichFirst) << key;
    }
    for (int birth = 1; birth <= 9; ++birth) {
        const std::string key = GeneralKey(3, birth, language);
        bool labelled = false, saysWhichFirst = false;
        for (const std::string& line : Reading(files::kDetailed, key, language)) {
            labelled = labelled || Has(line, birthLabel);
            saysWhichFirst = saysWhichFirst || Has(line, countsFirst);
        }
        EXPECT_TRUE(labelled) << key;
        EXPECT_TRUE(saysWhichFirst) << key;
    }
}

// Read straight from the table, without the parser: every day of a closing line has a
// planet number that the relationship table does not call unfavourable to the root.
TEST(ClosingTable, NamesNoDayUnfavourableToTheRootOfItsTotal) {
    std::ifstream in(fs::path(ORI9_SOURCE_DATA) / "closing_lines.tsv");
    std::string line;
    int days = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto fields = SplitTableFields(line);
        ASSERT_GE(fields.size(), 2u) << line;
        const int total = std::stoi(std::string(fields[0]));
        for (const std::string& day : SplitTableValues(fields[1])) {
            for (int index = 1; index <= 7; ++index) {
                if (kWeekdays[0][index - 1] == day) {
                    ++days;
                    EXPECT_NE(Relationship(RepeatedDigitSum(total), WeekdayValue(index)),
                              Verdict::Unfavourable)
                        << total << ": " << day;
                }
            }
        }
    }
    EXPECT_GT(days, 100);
}

// "In 99, Mars is doubled" was shown for 107 on the Bad Numbers chart: a characteristics
// line that opens with a total speaks of the reader's own total only.
TEST_P(EachLanguage, CharacteristicsOpenOnlyWithTheReadersOwnTotal) {
    const Language language = GetParam();
    const std::regex opening(language == Language::English ? "^(In )?(\\d+)(,| is)"
                                                           : "^(\\d+)( में|,| है)");
    std::vector<std::pair<int, std::string>> shown;
    for (int total = 1; total <= 243; ++total) {
        shown.emplace_back(total, LkyTag(KeyNumber(total)));
    }
    for (int bad : {11, 12, 16, 17, 18, 26, 29, 31, 35, 43,  44,  47,  49, 52,
                    53, 62, 68, 71, 72, 75, 80, 89, 98, 107, 116, 125, 134}) {
        shown.emplace_back(bad, BadNumberChartKey(bad));
    }
    for (const auto& [total, key] : shown) {
        for (const std::string& line : Shown({key}, language)) {
            std::smatch match;
            const std::string text(Trim(line));
            if (std::regex_search(text, match, opening)) {
                const int named = std::stoi(match[language == Language::English ? 2 : 1].str());
                EXPECT_EQ(named, total) << key << " shown for " << total << ": " << line;
            }
        }
    }
}

TEST_P(EachLanguage, ShareReadingsSayTheyAreNotInvestmentAdviceAndGiveNoOrders) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const std::string notAdvice =
        english ? "This is not investment advice" : "यह निवेश की सलाह नहीं है";
    const std::regex order(english ? "\\b(buy|sell|book (your )?profits?|stop[- ]loss|exit)\\b"
                                   : "खरीदें|बेचें|मुनाफ़ा वसूल|निकल जाएँ",
                           std::regex::icase);
    for (int number = 1; number <= 9; ++number) {
        const std::string key = "NO_" + std::to_string(number) + LanguageCode(language);
        const std::vector<std::string> lines = Reading(files::kShares, key, language);
        EXPECT_GE(lines.size(), 5u) << key;
        int disclaimers = 0;
        for (const std::string& line : lines) {
            disclaimers += Has(line, notAdvice) ? 1 : 0;
            EXPECT_FALSE(std::regex_search(line, order)) << key << ": " << line;
        }
        EXPECT_EQ(disclaimers, 1) << key;
        // The sectors come from one table: both languages list as many.
        EXPECT_EQ(lines.size(),
                  Reading(files::kShares,
                          "NO_" + std::to_string(number) +
                              LanguageCode(language == Language::English ? Language::Hindi
                                                                         : Language::English),
                          language == Language::English ? Language::Hindi : Language::English)
                      .size())
            << key;
    }
}

// Worship and gifts are offered as traditionally helpful, never as a sure result, and
// giving blood is suggested only where health allows.
TEST_P(EachLanguage, RemediesAreOfferedNotPromised) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const std::regex remedy(english ? "[Ww]orship of|[Mm]antra|[Oo]ffer water"
                                    : "उपासना|पूजा|जप |अर्पित|चढ़ाएँ|चढ़ाना|का स्मरण|का दान");
    const std::regex result(english ? "\\b(brings?|removes?|calms?|cures?|gives?|will)\\b"
                                    : "(गा|गी|गे)( |।|,|$)|ता है|ती है|ते हैं");
    const std::regex hedge(english ? "considered|believed|traditional|may |can "
                                   : "माना जाता|मानी जाती|माने जाते|सहायक|सकता|सकती");
    // The birth-number readings, and the sign readings after them.
    std::vector<std::pair<const char*, std::string>> readings;
    for (int birth = 1; birth <= 9; ++birth) {
        for (int reading = 1; reading <= 3; ++reading) {
            const char* file = reading == 1   ? files::kGeneral1
                               : reading == 2 ? files::kGeneral2
                                              : files::kDetailed;
            readings.emplace_back(file, GeneralKey(reading, birth, language));
        }
    }
    for (int sign = 1; sign <= 12; ++sign) {
        readings.emplace_back(files::kZodiac,
                              "MRN" + std::to_string(sign) + LanguageCode(language));
    }
    int remedies = 0;
    {
        for (const auto& [file, key] : readings) {
            for (const std::string& line : Reading(file, key, language)) {
                if (std::regex_search(line, remedy) && !Has(line, "Remedies:")) {
                    ++remedies;
                    EXPECT_TRUE(!std::regex_search(line, result) || std::regex_search(line, hedge))
                        << key << ": " << line;
                }
                if (english ? (Has(line, "blood") && Has(line, "donat")) : Has(line, "रक्तदान")) {
                    EXPECT_TRUE(Has(line, english ? "if your health allows" : "स्वास्थ्य अनुमति दे"))
                        << key << ": " << line;
                }
            }
        }
    }
    EXPECT_GE(remedies, 5);
}

// Words of the Hindi texts spelled the one way the texts use: dates are तारीखें (तिथि is
// a lunar day), one term per concept (nerves are नसें), and the nukta on Persian and
// English loans.
TEST(HindiReadings, UseOneTermPerConceptAndTheNukta) {
    const std::set<std::string> wrong = {
        "तिथियाँ", "तिथियों", "इंजीनियरी", "अभियांत्रिकी", "जिगर",       "चीज",   "चीजें",  "चीजों",
        "जरूरत",   "जरूरतों",  "जरूरी",     "मजबूत",       "मजबूती",      "ताजगी", "ताजा", "कफ़",
        "फिरोज़ा", "सब्जियाँ", "बुजुर्गों",    "फाइलें",       "हाजिरजवाबी", "ताजे",   "जरकन", "स्नायु"};
    int words = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(ORI9_SOURCE_DATA) / "hindi")) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            for (const std::string& token : Tokens(line)) {
                ++words;
                EXPECT_FALSE(wrong.contains(token))
                    << entry.path().filename() << ": " << token << " in " << line;
            }
        }
    }
    EXPECT_GT(words, 10000);
}

// The words of a line longer than two characters (code points), lower-cased.
std::set<std::string> Words(const std::string& line) {
    std::set<std::string> words;
    for (std::string text : Tokens(line)) {
        int codePoints = 0;
        for (char c : text) {
            codePoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        if (codePoints > 2) {
            for (char& c : text) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            words.insert(text);
        }
    }
    return words;
}

// The three birth-number readings stand in one report: no line of one says nearly the
// same as a line of another (half or more of their words shared).
TEST_P(EachLanguage, BirthNumberReadingsDoNotRepeatEachOther) {
    const Language language = GetParam();
    const char* fileOf[] = {files::kGeneral1, files::kGeneral2, files::kDetailed};
    for (int birth = 1; birth <= 9; ++birth) {
        std::vector<std::string> lines[3];
        for (int reading = 1; reading <= 3; ++reading) {
            lines[reading - 1] =
                Reading(fileOf[reading - 1], GeneralKey(reading, birth, language), language);
            ASSERT_FALSE(lines[reading - 1].empty()) << GeneralKey(reading, birth, language);
        }
        for (int a = 0; a < 3; ++a) {
            for (int b = a + 1; b < 3; ++b) {
                for (const std::string& one : lines[a]) {
                    const std::set<std::string> first = Words(one);
                    for (const std::string& other : lines[b]) {
                        const std::set<std::string> second = Words(other);
                        std::size_t shared = 0;
                        for (const std::string& word : first) {
                            shared += second.contains(word) ? 1 : 0;
                        }
                        const std::size_t all = first.size() + second.size() - shared;
                        EXPECT_TRUE(all == 0 || shared * 2 < all)
                            << "birth " << birth << ", readings " << a + 1 << " and " << b + 1
                            << ":\n  " << one << "\n  " << other;
                    }
                }
            }
        }
    }
}

// The match table is read in the man's row only, so no text calls the two numbers
// friendly to each other; a daily reading never reads as "Sunday" or "Monday".
TEST_P(EachLanguage, MatchAndDailyTextsSayWhatTheTablesSay) {
    const Language language = GetParam();
    const bool english = language == Language::English;
    const std::string code(1, LanguageCode(language));
    for (const char* base : {"EXECL", "RECO1", "RECO2", "RECON"}) {
        std::string text;
        for (const std::string& line : Reading(files::kMatch, base + code, language)) {
            text += line + " ";
        }
        EXPECT_FALSE(text.empty()) << base;
        static const std::regex clauseEnd("[.;:]( |$)|।");
        std::sregex_token_iterator it(text.begin(), text.end(), clauseEnd, -1);
        for (; it != std::sregex_token_iterator(); ++it) {
            const std::string clause = it->str();
            if (Has(clause, english ? "birth number" : "जन्मांक")) {
                EXPECT_FALSE(Has(clause, english ? "each other" : "एक-दूसरे"))
                    << base << code << ": " << clause;
            }
        }
    }
    if (english) {
        for (int number = 1; number <= 9; ++number) {
            for (const char* dayClass : {"F", "N", "U"}) {
                const std::string key = "DLYE" + std::to_string(number) + dayClass;
                for (const std::string& line : Reading(files::kDaily, key, language)) {
                    EXPECT_FALSE(std::regex_search(line, std::regex("\\b(Sun|Moon) day\\b")))
                        << key << ": " << line;
                }
            }
        }
    }
}

} // namespace
} // namespace ori9

// The shipped readings say what the program's own tables say: friendly and less
// favourable numbers and days agree with the relationship table and the day table,
// the closing lines of the lucky-number readings name the same things in both
// languages, advice to change a name reaches only the bad totals, and the readings of
// the name numbers 1 to 9 do not repeat the characteristics shown beside them.
#include "core/date.h"
#include "core/digits.h"
#include "core/name_number.h"
#include "core/relationship.h"
#include "core/text_trim.h"
#include "daily/day_class.h"
#include "support/shipped_readings.h"
#include "codecs/bhasha.h"
#include "texts/characteristics.h"
#include "texts/closing_lines.h"
#include "texts/data_folder.h"
#include "texts/keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

// Plain substring test, so it also matches inside longer words, e.g. "best day" inside "best
// days".
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Index 0 is Sunday, matching the Sunday-1 numbering WeekdaysIn builds by adding 1; the Hindi
// names are matched as UTF-8 bytes.
const std::vector<std::string>& WeekdayNames(Language language) {
    static const std::vector<std::string> english = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
    static const std::vector<std::string> hindi = {"रविवार", "सोमवार", "मंगलवार", "बुधवार",
                                                   "गुरुवार",  "शुक्रवार", "शनिवार"};
    return language == Language::English ? english : hindi;
}

// Weekday indexes (Sunday 1) named in a line.
std::set<int> WeekdaysIn(const std::string& line, Language language) {
    std::set<int> days;
    const auto& names = WeekdayNames(language);
    // A name counts wherever it appears as a substring, so a line naming several days returns them
    // all: "Monday and Friday" gives {2, 6}.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (Has(line, names[i])) {
            days.insert(static_cast<int>(i) + 1);
        }
    }
    return days;
}

// Collects every run of digits, so "the 1st and 22nd" gives {1, 22}; the set drops repeats.
std::set<int> NumbersIn(const std::string& text) {
    std::set<int> numbers;
    static const std::regex number("\\d+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        numbers.insert(std::stoi(it->str()));
    }
    return numbers;
}

// The numbers of every list that follows one of the patterns, e.g. "born under 1, 4 or 8".
std::set<int> ListsAfter(const std::string& line, const std::string& pattern) {
    // The list is the pattern followed by single digits joined by ", " with an optional last "
    // or", " and" or " और" digit; group 1 is that list, so "born under 1, 4 or 8" gives {1, 4, 8}.
    // The pattern is regex text and the regex is rebuilt on every call.
    std::set<int> numbers;
    const std::regex list(pattern + "(\\d(, \\d)*( (or|and|और) \\d)?)");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), list);
         it != std::sregex_iterator(); ++it) {
        numbers.merge(NumbersIn((*it)[1].str()));
    }
    return numbers;
}

// A weekday is lucky for a birth number when the day table counts it and its planet
// number is not unfavourable; it is less favourable when the day table leaves it out
// and its planet number is unfavourable.
bool LuckyWeekday(int birth, int weekday) {
    return DayTable(birth).luckyWeekdays.contains(weekday) &&
           Relationship(birth, WeekdayValue(weekday)) != Verdict::Unfavourable;
}
// The two tests are not opposites: a day in the table whose planet number is unfavourable, or a
// day left out whose number is not, is neither, and naming such a day fails in either kind of
// line.
bool LessFavourableWeekday(int birth, int weekday) {
    return !DayTable(birth).luckyWeekdays.contains(weekday) &&
           Relationship(birth, WeekdayValue(weekday)) == Verdict::Unfavourable;
}

// Tallies how many lines each check recognised, so the test can tell the checks ran rather than
// matched nothing.
struct Counts {
    int luckyDayLines = 0, lessFavourableLines = 0, friendLines = 0, opponentLines = 0;
};

// Sorts a line into one kind by its markers and checks the numbers it names against the tables. A
// line with both less-favourable and lucky markers counts as less favourable only. Dates are
// checked only when the line seems to name some (an English ordinal such as "8th", or a Hindi date
// word); then every number in the line is reduced by RepeatedDigitSum, so "22nd" is judged as 4.
void CheckBirthNumberLine(int birth, const std::string& line, Language language,
                          const std::string& where, Counts& counts) {
    const bool english = language == Language::English;
    const std::set<int> weekdays = WeekdaysIn(line, language);
    const bool lessFavourable =
        english ? line.starts_with("Less favourable:") : (Has(line, "टाल") || Has(line, "बचें"));
    const bool luckyDays =
        english
            ? (line.starts_with("Lucky day") || Has(line, "best day") || Has(line, "favour your") ||
               Has(line, "favours your") || Has(line, "go well") || Has(line, "go smoothly"))
            : (Has(line, "शुभ दिन") || Has(line, "शुभ तिथि") || Has(line, "अनुकूल"));
    const bool namesDates = english ? std::regex_search(line, std::regex("\\d(st|nd|rd|th)\\b"))
                                    : (Has(line, "तिथि") || Has(line, "तारीख"));
    if (lessFavourable) {
        ++counts.lessFavourableLines;
        for (int day : weekdays) {
            EXPECT_TRUE(LessFavourableWeekday(birth, day)) << where << day << ": " << line;
        }
        for (int date : namesDates ? NumbersIn(line) : std::set<int>{}) {
            EXPECT_EQ(Relationship(birth, RepeatedDigitSum(date)), Verdict::Unfavourable)
                << where << date << ": " << line;
        }
    } else if (luckyDays) {
        ++counts.luckyDayLines;
        for (int day : weekdays) {
            EXPECT_TRUE(LuckyWeekday(birth, day)) << where << day << ": " << line;
        }
        for (int date : namesDates ? NumbersIn(line) : std::set<int>{}) {
            EXPECT_EQ(Relationship(birth, RepeatedDigitSum(date)), Verdict::Favourable)
                << where << date << ": " << line;
        }
    }
    // The English alternatives sit in a non-capturing group so that group 1 inside ListsAfter is
    // still the digit list.
    const std::set<int> people = english ? ListsAfter(line, "(?:born under|friendly numbers are) ")
                                         : ListsAfter(line, "जन्मांक ");
    // Lines with no list, and Hindi lines containing स्वामी, are not checked as lists of people.
    if (people.empty() || (!english && Has(line, "स्वामी"))) {
        return;
    }
    // Only Hindi lines can name opponents; every English list is taken as friends.
    const bool opponents =
        !english && (Has(line, "सावधानी") || Has(line, "सोच-समझकर") || Has(line, "टकराव") ||
                     Has(line, "बहस") || Has(line, "मतभेद"));
    // The conditional yields a reference to the counter to increment.
    ++(opponents ? counts.opponentLines : counts.friendLines);
    for (int number : people) {
        EXPECT_EQ(Relationship(birth, number),
                  opponents ? Verdict::Unfavourable : Verdict::Favourable)
            << where << number << ": " << line;
    }
}

class BirthNumberReadings : public ::testing::TestWithParam<Language> {};

// Walks all 27 readings, three per birth number, and passes each line with the key as context so
// failures read as "key, number: line".
TEST_P(BirthNumberReadings, NameTheNumbersAndDaysOfTheTables) {
    const Language language = GetParam();
    Counts counts;
    for (int birth = 1; birth <= 9; ++birth) {
        for (int reading = 1; reading <= 3; ++reading) {
            const std::string key = GeneralKey(reading, birth, language);
            const std::string file = reading == 1   ? files::kGeneral1
                                     : reading == 2 ? files::kGeneral2
                                                    : files::kDetailed;
            for (const std::string& line : Reading(file, key, language)) {
                CheckBirthNumberLine(birth, line, language, key + ", ", counts);
            }
        }
    }
    // Every birth number has its lucky days, its less favourable days and its friends.
    EXPECT_GE(counts.luckyDayLines, 9);
    EXPECT_GE(counts.lessFavourableLines, 9);
    EXPECT_GE(counts.friendLines, 18);
    if (language == Language::Hindi) {
        // Only Hindi can reach this count, since opponents is always false for English.
        EXPECT_GE(counts.opponentLines, 6);
    }
}

// Lines of readings 1 and 2 are compared as exact strings with the detailed reading of the same
// birth number; blank lines may repeat, and readings 1 and 2 are not compared with each other.
TEST_P(BirthNumberReadings, DoNotRepeatALineOfTheDetailedReading) {
    const Language language = GetParam();
    for (int birth = 1; birth <= 9; ++birth) {
        const auto detailed = Reading(files::kDetailed, GeneralKey(3, birth, language), language);
        const std::set<std::string> said(detailed.begin(), detailed.end());
        for (int reading : {1, 2}) {
            const std::string key = GeneralKey(reading, birth, language);
            for (const std::string& line :
                 Reading(reading == 1 ? files::kGeneral1 : files::kGeneral2, key, language)) {
                EXPECT_TRUE(Trim(line).empty() || !said.contains(line)) << key << ": " << line;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BirthNumberReadings,
                         ::testing::Values(Language::English, Language::Hindi),
                         [](const auto& info) { return LanguageText(info.param); });

// Whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadSource(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// For each key 10 to 99 the lucky reading in each language must hold exactly one closing line,
// found by its marker, equal to the line built from the table row; a key with no row must have
// none. The English marker starts with a blank, so a line that begins with "Favourable for" does
// not count.
TEST(LuckyNumberClosingLines, NameTheSameDaysColoursAndGemsInBothLanguages) {
    const ClosingTable table =
        ParseClosingTable(ReadSource(fs::path(ORI9_SOURCE_DATA) / "closing_lines.tsv"));
    EXPECT_TRUE(table.problems.empty());
    EXPECT_GE(table.rows.size(), 60u);
    for (int key = 10; key <= 99; ++key) {
        const auto row = table.rows.find(key);
        for (Language language : {Language::English, Language::Hindi}) {
            const std::string sectionKey = "LKY" + std::to_string(key) + LanguageCode(language);
            const std::string marker = language == Language::English ? " Favourable for" : "शुभ रंग";
            std::vector<std::string> closing;
            for (const std::string& line : Reading(LuckyFile(language), sectionKey, language)) {
                if (Has(line, marker)) {
                    closing.push_back(line);
                }
            }
            if (row == table.rows.end()) {
                // The message, with closing.front(), is built only when the expectation fails,
                // that is when closing has a line.
                EXPECT_TRUE(closing.empty()) << sectionKey << ": " << closing.front();
                continue;
            }
            const std::string expected = language == Language::English
                                             ? EnglishClosingLine(row->second)
                                             : HindiClosingLine(row->second);
            // Comparing the whole vector catches both a wrong wording and a second closing line.
            EXPECT_EQ(closing, std::vector<std::string>{expected}) << sectionKey;
        }
    }
}

// Sentences of a text that give spelling advice, each with the words before it.
std::vector<std::string> AdviceSentences(const std::string& text, Language language) {
    // Splits the text at the separators of the regex and keeps each piece that contains the
    // language's advice word.
    const bool english = language == Language::English;
    const std::string advice = english ? "spelling" : "वर्तनी";
    std::vector<std::string> sentences;
    static const std::regex end(english ? "[.;:]( |$)" : "।|;|:");
    std::sregex_token_iterator it(text.begin(), text.end(), end, -1);
    for (; it != std::sregex_token_iterator(); ++it) {
        if (Has(it->str(), advice)) {
            sentences.push_back(it->str());
        }
    }
    return sentences;
}

// English needs "if" or "If" as a whole word, so "life" or "different" do not count; Hindi accepts
// either of two words anywhere in the sentence.
bool Conditional(const std::string& sentence, Language language) {
    return language == Language::English ? std::regex_search(sentence, std::regex("\\b[Ii]f\\b"))
                                         : (Has(sentence, "यदि") || Has(sentence, "अगर"));
}

// Trims each line and appends one blank after it, so {" a ", "b"} becomes "a b ".
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += std::string(Trim(line)) + " ";
    }
    return text;
}

class SpellingAdvice : public ::testing::TestWithParam<Language> {};

// Walks the totals 1 to 243 that are not bad and gathers two texts per total: its lucky reading,
// and the characteristics shown for it, the lines of the LKY tag of KeyNumber(total) and the BNO
// tag of its repeated digit sum. Every sentence in either that gives spelling advice must be
// conditional.
TEST_P(SpellingAdvice, ReachesATotalThatIsNotBadOnlyUnderIf) {
    const Language language = GetParam();
    const char* characteristicsFile =
        language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto characteristics = Shipped().ReadFile(characteristicsFile);
    ASSERT_TRUE(characteristics.has_value());
    int conditional = 0;
    for (int total = 1; total <= 243; ++total) {
        if (IsBadNumber(total)) {
            continue;
        }
        const int key = KeyNumber(total);
        std::vector<std::string> shown =
            CharacteristicsLines(*characteristics, {LkyTag(key), BnoTag(RepeatedDigitSum(total))});
        // The Hindi characteristics lines are decoded so the Hindi advice and condition words can
        // be found in them.
        if (language == Language::Hindi) {
            for (std::string& line : shown) {
                line = DecodeBhasha(line);
            }
        }
        for (const std::string& text :
             {Joined(Reading(LuckyFile(language), LuckyKey(total, language), language)),
              Joined(shown)}) {
            for (const std::string& sentence : AdviceSentences(text, language)) {
                EXPECT_TRUE(Conditional(sentence, language)) << total << ": " << sentence;
                // Counts every advice sentence found, whether it passed or not; the check below
                // needs at least one.
                ++conditional;
            }
        }
    }
    // The readings of 8 and 9 still tell the bad totals that share them what to do.
    EXPECT_GT(conditional, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpellingAdvice,
                         ::testing::Values(Language::English, Language::Hindi),
                         [](const auto& info) { return LanguageText(info.param); });

// The clauses of a text (split at . ; : ! ? and the danda), each lower-cased, with
// punctuation dropped and blanks made single, so that two wordings that differ only in
// case or punctuation compare equal.
std::vector<std::string> Clauses(const std::string& text) {
    // A clause ends at . ; : ! or ? followed by a blank or the end, or at a danda anywhere, so
    // "3.5" stays in one clause.
    static const std::regex end("[.;:!?]( |$)|।");
    std::vector<std::string> clauses;
    std::sregex_token_iterator it(text.begin(), text.end(), end, -1);
    for (; it != std::sregex_token_iterator(); ++it) {
        std::string clause;
        for (char c : it->str()) {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes of 0x80 and above are kept as letters, so UTF-8 Devanagari survives intact,
            // and in the default C locale only ASCII letters change case. Any run of other
            // characters becomes one blank, and none is added at the start of a clause.
            const bool letter = byte >= 0x80 || std::isalnum(byte);
            if (letter) {
                clause += static_cast<char>(std::tolower(byte));
            } else if (!clause.empty() && clause.back() != ' ') {
                clause += ' ';
            }
        }
        // Drops the blank left by trailing punctuation; a piece with no letters, such as the empty
        // text after a final "; ", is skipped.
        if (!clause.empty() && clause.back() == ' ') {
            clause.pop_back();
        }
        if (!clause.empty()) {
            clauses.push_back(clause);
        }
    }
    return clauses;
}

// The double blank collapses to one, and the trailing "; " leaves an empty last piece, which is
// dropped.
TEST(TextClauses, IgnoreCasePunctuationAndBlanks) {
    EXPECT_EQ(Clauses("Loving, artistic and  responsible. Charm draws people; "),
              (std::vector<std::string>{"loving artistic and responsible", "charm draws people"}));
    EXPECT_EQ(Clauses("सूर्य का अंक: नेतृत्व और पहल।"),
              (std::vector<std::string>{"सूर्य का अंक", "नेतृत्व और पहल"}));
}

class NameNumberReadings : public ::testing::TestWithParam<Language> {};

// For a name number 1 to 9 the characteristics list shows the lines of 9nLKY beside those
// of nBNO, and the report gives the lucky-number reading LKY9n next to them: none of the
// three says a thing in the same words as another.
TEST_P(NameNumberReadings, DoNotRepeatTheCharacteristicsOfTheNameNumber) {
    const Language language = GetParam();
    const char* file =
        language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto characteristics = Shipped().ReadFile(file);
    ASSERT_TRUE(characteristics.has_value()) << file;
    // Hindi characteristics lines are decoded before splitting so their clauses are compared as
    // text.
    const auto shownLines = [&](const std::string& key) {
        std::vector<std::string> lines = CharacteristicsLines(*characteristics, {key});
        if (language == Language::Hindi) {
            for (std::string& line : lines) {
                line = DecodeBhasha(line);
            }
        }
        return lines;
    };
    int compared = 0;
    for (int number = 1; number <= 9; ++number) {
        // The BNO clauses of the number are what the other two texts must not repeat; an empty set
        // would let every comparison pass, so it stops the test.
        const std::vector<std::string> bnoClauses = Clauses(Joined(shownLines(BnoTag(number))));
        const std::set<std::string> said(bnoClauses.begin(), bnoClauses.end());
        ASSERT_FALSE(said.empty()) << BnoTag(number);
        const std::string lkyTag = LkyTag(KeyNumber(number));
        const std::string luckyKey = LuckyKey(number, language);
        // Each clause of the two texts is looked up in the BNO set alone.
        for (const auto& [where, text] :
             {std::pair{lkyTag, Joined(shownLines(lkyTag))},
              std::pair{luckyKey, Joined(Reading(LuckyFile(language), luckyKey, language))}}) {
            const std::vector<std::string> clauses = Clauses(text);
            EXPECT_FALSE(clauses.empty()) << where;
            for (const std::string& clause : clauses) {
                EXPECT_FALSE(said.contains(clause))
                    << where << " repeats " << BnoTag(number) << ": " << clause;
                ++compared;
            }
        }
    }
    // Guards against the splitting yielding almost nothing, which would let the test pass with
    // little compared.
    EXPECT_GT(compared, 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, NameNumberReadings,
                         ::testing::Values(Language::English, Language::Hindi),
                         [](const auto& info) { return LanguageText(info.param); });

} // namespace
} // namespace ori9

#include "core/digits.h"
#include "core/name_correction.h"
#include "core/name_number.h"
#include "core/person.h"
#include "core/relationship.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <string>

namespace ori9 {
namespace {

std::vector<std::string> Words(const std::string& name) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t space; (space = name.find(' ', start)) != std::string::npos;
         start = space + 1) {
        words.push_back(name.substr(start, space - start));
    }
    words.push_back(name.substr(start));
    return words;
}

std::vector<std::string> FixtureNames() {
    std::ifstream in(std::string(ORI9_TEST_DATA) + "/indian_names.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            names.push_back(line);
        }
    }
    return names;
}

// Spellings a listener hears as one: each pair is (plain, alternative), and either may be
// written for the other. Doubled consonants and a final H after a vowel are checked
// separately.
const std::pair<std::string, std::string> kSameSound[] = {
    {"A", "AA"},  {"I", "EE"},   {"I", "II"},     {"U", "OO"},  {"T", "TH"},        {"D", "DH"},
    {"B", "BH"},  {"G", "GH"},   {"K", "KH"},     {"I", "Y"},   {"V", "W"},         {"F", "PH"},
    {"KSH", "X"}, {"KSH", "KS"}, {"SRI", "SHRI"}, {"EI", "AI"}, {"ENDRA", "INDER"},
};

// Whole words written several ways (the Arabic name Muhammad).
const std::set<std::string> kOneName[] = {
    {"MOHAMMAD", "MOHAMMED", "MOHAMED", "MUHAMMAD"},
};

// Every spelling one sound-keeping step from `word`, in either direction.
std::set<std::string> OneStep(const std::string& word) {
    std::set<std::string> next;
    const auto replaceAll = [&](const std::string& from, const std::string& to) {
        for (std::size_t at = word.find(from); at != std::string::npos;
             at = word.find(from, at + 1)) {
            next.insert(word.substr(0, at) + to + word.substr(at + from.size()));
        }
    };
    for (const auto& [plain, other] : kSameSound) {
        replaceAll(plain, other);
        replaceAll(other, plain);
    }
    for (const std::set<std::string>& spellings : kOneName) {
        if (spellings.contains(word)) {
            next.insert(spellings.begin(), spellings.end());
        }
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const bool consonant = std::string("AEIOUH").find(c) == std::string::npos;
        if (consonant) {
            next.insert(word.substr(0, i + 1) + c + word.substr(i + 1)); // double it
            if (i + 1 < word.size() && word[i + 1] == c) {
                next.insert(word.substr(0, i) + word.substr(i + 1)); // undouble it
            }
        }
    }
    if (!word.empty() && std::string("AEIOU").find(word.back()) != std::string::npos) {
        next.insert(word + "H");
    }
    if (word.size() > 2 && word.back() == 'H' &&
        std::string("AEIOU").find(word[word.size() - 2]) != std::string::npos) {
        next.insert(word.substr(0, word.size() - 1));
    }
    return next;
}

// The fewest sound-keeping steps that lead from `from` back to `to`, or -1 beyond three.
int StepsBetween(const std::string& from, const std::string& to) {
    std::map<std::string, int> depth{{from, 0}};
    std::deque<std::string> queue{from};
    while (!queue.empty()) {
        const std::string word = queue.front();
        queue.pop_front();
        if (word == to) {
            return depth[word];
        }
        if (depth[word] == kMaxNameChanges) {
            continue;
        }
        for (const std::string& next : OneStep(word)) {
            if (depth.emplace(next, depth[word] + 1).second) {
                queue.push_back(next);
            }
        }
    }
    return -1;
}

bool NeedsCorrection(const std::string& name, int birthNumber) {
    const NameReading reading = ReadName(name);
    return reading.bad || Relationship(birthNumber, reading.nameNumber) != Verdict::Favourable;
}

// Everything a candidate promises, checked for one name.
void ExpectSoundCandidates(const std::string& name, int birthNumber, bool changeSurname) {
    const auto given = Words(name);
    const auto candidates = SuggestNames(name, birthNumber, {200, changeSurname});
    std::pair<int, int> lastOrder{0, 0}; // spellings people write first, then fewest changes
    std::set<std::string> listed;
    for (const NameCandidate& candidate : candidates) {
        SCOPED_TRACE(name + " -> " + candidate.name + " (birth number " +
                     std::to_string(birthNumber) + ")");
        const NameReading reading = ReadName(candidate.name);
        ASSERT_TRUE(reading.accepted);
        EXPECT_EQ(reading.total, candidate.total);
        EXPECT_EQ(reading.nameNumber, candidate.nameNumber);
        EXPECT_FALSE(IsBadNumber(candidate.total));
        EXPECT_EQ(Relationship(birthNumber, candidate.nameNumber), Verdict::Favourable);
        const std::pair<int, int> order{candidate.unwrittenWords, candidate.changes};
        EXPECT_GE(order, lastOrder) << "written spellings first, then fewest changes";
        EXPECT_LE(candidate.changes, kMaxNameChanges);
        lastOrder = order;
        EXPECT_TRUE(listed.insert(candidate.name).second) << "listed twice";

        const auto words = Words(candidate.name);
        ASSERT_EQ(words.size(), given.size()) << "no word added or dropped";
        if (!changeSurname && given.size() > 1) {
            EXPECT_EQ(words.back(), given.back()) << "the surname stays";
        }
        int steps = 0;
        std::vector<std::string> changed;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const int wordSteps = StepsBetween(words[i], given[i]);
            ASSERT_GE(wordSteps, 0)
                << words[i] << " is not a sound-keeping spelling of " << given[i];
            steps += wordSteps;
            if (words[i] != given[i]) {
                changed.push_back(words[i]);
            }
        }
        EXPECT_LE(steps, candidate.changes);
        EXPECT_EQ(candidate.changedWords, changed);
        for (const std::size_t at : candidate.changedAt) {
            ASSERT_LT(at, candidate.name.size());
            EXPECT_NE(candidate.name[at], ' ');
        }
        EXPECT_EQ(candidate.changedAt.empty(), candidate.changes == 0);
    }
}

TEST(SuggestNames, EveryCandidateIsASoundKeepingFavourableSpelling) {
    const auto names = FixtureNames();
    ASSERT_GE(names.size(), 50u) << "tests/fixtures/indian_names.txt missing or unreadable";
    for (const std::string& name : names) {
        for (const int birthNumber : {1, 2, 5, 7, 9}) {
            ExpectSoundCandidates(name, birthNumber, false);
        }
    }
    for (const int birthNumber : {3, 4, 6, 8}) {
        ExpectSoundCandidates("SUNITA DEVI SHARMA", birthNumber, true);
        ExpectSoundCandidates("PRIYA SINGH", birthNumber, true);
        ExpectSoundCandidates("LAKSHMI NARAYANAN", birthNumber, true);
        ExpectSoundCandidates("MOHAMMED IRFAN KHAN", birthNumber, true);
    }
}

// Most names that need a correction get one from the first and middle names alone, and
// nearly all once the surname may change as well.
TEST(SuggestNames, FindsACorrectionForNearlyEveryNameThatNeedsOne) {
    int needing = 0;
    int foundLocked = 0;
    int foundOpen = 0;
    for (const std::string& name : FixtureNames()) {
        for (int birthNumber = 1; birthNumber <= 9; ++birthNumber) {
            if (!NeedsCorrection(name, birthNumber)) {
                continue;
            }
            ++needing;
            foundLocked += SuggestNames(name, birthNumber, {1, false}).empty() ? 0 : 1;
            foundOpen += SuggestNames(name, birthNumber, {1, true}).empty() ? 0 : 1;
        }
    }
    ASSERT_GT(needing, 200);
    const double locked = 100.0 * foundLocked / needing;
    const double open = 100.0 * foundOpen / needing;
    std::cout << "names needing a correction: " << needing
              << "; found with the surname kept: " << std::fixed << std::setprecision(1) << locked
              << " %, with the surname free: " << open << " %\n";
    EXPECT_GE(locked, 90.0);
    EXPECT_GE(open, locked);
}

struct Ranking {
    const char* name;
    int birthNumber;
    const char* best; // the first candidate
    int changes;      // its number of changes
};

// The smallest and most usual change comes first: a lengthened vowel before a silent H,
// a silent H before a doubled consonant, the first name before the middle name.
TEST(SuggestNames, TheSmallestMostUsualChangeComesFirst) {
    const Ranking cases[] = {
        // AMIT KUMAR totals 25 (7). For 3 no lengthened vowel helps (AAMIT 26 is bad,
        // AMEET 34 gives 7); the silent H does: AMITH KUMAR 30 (3).
        {"AMIT KUMAR", 3, "AMITH KUMAR", 1},
        // For 8 (1, 4 or 8) the total must move by 3, 12 or 15 or back by 3; no one or
        // two of +1 (AA), +9 (EE), +5 (TH), +4 (MM, TT) do it, the three make 40 (4).
        {"AMIT KUMAR", 8, "AAMEETH KUMAR", 3},
        // RAM KUMAR 22 (4): RAAM KUMAR 23 (5).
        {"RAM KUMAR", 5, "RAAM KUMAR", 1},
        // A favourable name is its own best spelling.
        {"AMIT KUMAR", 7, "AMIT KUMAR", 0},
        {"RAM", 2, "RAM", 0},
    };
    for (const Ranking& c : cases) {
        const auto candidates = SuggestNames(c.name, c.birthNumber);
        ASSERT_FALSE(candidates.empty()) << c.name;
        EXPECT_EQ(candidates.front().name, c.best) << c.name << " / " << c.birthNumber;
        EXPECT_EQ(candidates.front().changes, c.changes) << c.name;
    }
}

TEST(SuggestNames, NoInitialIsAddedAndNoSoundChangingLetterIsPushedIn) {
    // The old search proposed "B SUNITA DEVI SHARMA" and "RAJEOSH"-like spellings.
    for (const int birthNumber : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        for (const NameCandidate& candidate :
             SuggestNames("SUNITA DEVI SHARMA", birthNumber, {200, true})) {
            EXPECT_EQ(Words(candidate.name).size(), 3u) << candidate.name;
            EXPECT_EQ(candidate.name.find("EO"), std::string::npos) << candidate.name;
        }
        for (const NameCandidate& candidate : SuggestNames("RAJESH", birthNumber, 200)) {
            EXPECT_EQ(candidate.name.find("EO"), std::string::npos) << candidate.name;
            EXPECT_EQ(candidate.name.find("EA"), std::string::npos) << candidate.name;
        }
    }
}

// The first `count` suggestions, by name.
std::vector<std::string> FirstNames(const std::vector<NameCandidate>& candidates,
                                    std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < candidates.size() && i < count; ++i) {
        names.push_back(candidates[i].name);
    }
    return names;
}

struct UsualSpelling {
    const char* name;
    int birthNumber;
    std::vector<std::string> expected; // each must be among the first five
};

// The spellings a client would adopt come before doubled and pushed-in letters: LAKSHMI
// gave only LAAKHSHMEE, MOHAMMED never MOHAMMAD.
TEST(SuggestNames, SpellingsPeopleWriteComeFirst) {
    // LAKSHMI NARAYANAN born on the 29th: birth number 2. LAXMI and LAKSMI total 36 (9).
    // MOHAMMAD and MOHAMED IRFAN KHAN total 60 (6).
    const UsualSpelling cases[] = {
        {"LAKSHMI NARAYANAN", 2, {"LAXMI NARAYANAN", "LAKSMI NARAYANAN"}},
        {"MOHAMMED IRFAN KHAN", 3, {"MOHAMMAD IRFAN KHAN", "MOHAMED IRFAN KHAN"}},
        {"MOHAMMED IRFAN KHAN", 7, {"MOHAMMAD IRFAN KHAN", "MOHAMED IRFAN KHAN"}},
        {"MOHAMMED IRFAN KHAN", 9, {"MOHAMMAD IRFAN KHAN", "MOHAMED IRFAN KHAN"}},
        {"MOHAMMED IRFAN KHAN", 6, {"MOHAMMAD IRFAN KHAN", "MOHAMED IRFAN KHAN"}},
    };
    for (const UsualSpelling& c : cases) {
        for (const std::string& expected : c.expected) {
            const NameReading reading = ReadName(expected);
            ASSERT_FALSE(reading.bad) << expected;
            ASSERT_EQ(Relationship(c.birthNumber, reading.nameNumber), Verdict::Favourable)
                << expected << " for " << c.birthNumber;
        }
        for (const bool changeSurname : {false, true}) {
            const auto first =
                FirstNames(SuggestNames(c.name, c.birthNumber, {200, changeSurname}), 5);
            for (const std::string& expected : c.expected) {
                EXPECT_NE(std::find(first.begin(), first.end(), expected), first.end())
                    << expected << " not among the first five for " << c.name << " / "
                    << c.birthNumber << (changeSurname ? " (surname free)" : "");
            }
        }
    }
}

TEST(SuggestNames, SaysWhichChangeWasMade) {
    const auto candidates = SuggestNames("LAKSHMI NARAYANAN", 2);
    const auto laxmi = std::find_if(candidates.begin(), candidates.end(),
                                    [](const auto& c) { return c.name == "LAXMI NARAYANAN"; });
    ASSERT_NE(laxmi, candidates.end());
    EXPECT_EQ(laxmi->edits, std::vector<std::string>{"KSH \u2192 X"});
    EXPECT_EQ(laxmi->unwrittenWords, 0);
    const auto ram = SuggestNames("RAM KUMAR", 5);
    ASSERT_FALSE(ram.empty());
    EXPECT_EQ(ram.front().edits, std::vector<std::string>{"A \u2192 AA"});
}

// The changes read as a sentence of the screen's language, word by word, the given word named.
TEST(SuggestNames, ChangesTextNamesEachEditAndItsWord) {
    const auto laxmi = SuggestNames("LAKSHMI NARAYANAN", 2);
    const auto found = std::find_if(laxmi.begin(), laxmi.end(),
                                    [](const auto& c) { return c.name == "LAXMI NARAYANAN"; });
    ASSERT_NE(found, laxmi.end());
    EXPECT_EQ(found->editWords, std::vector<std::size_t>{0});

    NameCandidate asGiven;
    asGiven.name = "PRIYA VERMA";
    NameCandidate twoWords;
    twoWords.name = "LAXMEE NAARAYANAN";
    twoWords.edits = {"KSH \u2192 X", "I \u2192 EE", "A \u2192 AA"};
    twoWords.editWords = {0, 0, 1};
    struct Case {
        const char* given;
        NameCandidate candidate;
        Language language;
        std::string expected;
    } cases[] = {
        {"LAKSHMI NARAYANAN", *found, Language::English, "KSH \u2192 X in LAKSHMI"},
        {"LAKSHMI NARAYANAN", *found, Language::Hindi, "LAKSHMI में KSH \u2192 X"},
        {"LAKSHMI NARAYANAN", twoWords, Language::English,
         "KSH \u2192 X, I \u2192 EE in LAKSHMI; A \u2192 AA in NARAYANAN"},
        {"LAKSHMI NARAYANAN", twoWords, Language::Hindi,
         "LAKSHMI में KSH \u2192 X, I \u2192 EE; NARAYANAN में A \u2192 AA"},
        {"PRIYA VERMA", asGiven, Language::English, "The name as given"},
        {"PRIYA VERMA", asGiven, Language::Hindi, "दिया गया नाम, कोई बदलाव नहीं"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangesText(c.given, c.candidate, c.language), c.expected) << c.candidate.name;
    }
}

// A word of `given` spelt in a way nobody writes: a letter three times, a doubled H, an
// opening doubled vowel other than AA that the name did not have, or an H pushed into a
// consonant cluster so that its letters move apart (KH-SH).
std::string OddSpelling(const std::string& word, const std::string& given) {
    const auto vowel = [](char c) { return std::string("AEIOU").find(c) != std::string::npos; };
    for (std::size_t i = 2; i < word.size(); ++i) {
        if (word[i] == word[i - 1] && word[i] == word[i - 2]) {
            return "a letter three times";
        }
    }
    if (word.find("HH") != std::string::npos && given.find("HH") == std::string::npos) {
        return "a doubled H";
    }
    if (word.size() >= 2 && word[0] == word[1] && vowel(word[0]) && word[0] != 'A' &&
        given.rfind(word.substr(0, 2), 0) != 0) {
        return "an opening doubled vowel";
    }
    for (std::size_t i = 0; i + 3 < word.size(); ++i) {
        const bool pushedIn = !vowel(word[i]) && word[i + 1] == 'H' && !vowel(word[i + 2]) &&
                              word[i + 2] != 'H' && word[i + 3] == 'H';
        if (pushedIn && given.find(word.substr(i, 4)) == std::string::npos) {
            return "letters moved apart";
        }
    }
    return {};
}

TEST(SuggestNames, NoSpellingNobodyWrites) {
    const char* const names[] = {
        "LAKSHMI NARAYANAN",   "MOHAMMED IRFAN KHAN", "SUNITA DEVI SHARMA", "PRIYA VERMA",
        "RAJESH KUMAR SHARMA", "AMIT KUMAR",          "DEEPAK SINGH",       "POOJA GUPTA",
    };
    for (const char* name : names) {
        const auto given = Words(name);
        for (int birthNumber = 1; birthNumber <= 9; ++birthNumber) {
            for (const NameCandidate& candidate : SuggestNames(name, birthNumber, {200, true})) {
                const auto words = Words(candidate.name);
                ASSERT_EQ(words.size(), given.size());
                for (std::size_t i = 0; i < words.size(); ++i) {
                    EXPECT_EQ(OddSpelling(words[i], given[i]), "")
                        << candidate.name << " for " << name << " / " << birthNumber;
                }
            }
        }
    }
    // The checks themselves see the spellings that were offered before.
    EXPECT_EQ(OddSpelling("LAAKHSHMEE", "LAKSHMI"), "letters moved apart");
    EXPECT_EQ(OddSpelling("EERFAN", "IRFAN"), "an opening doubled vowel");
    EXPECT_EQ(OddSpelling("IIRFAN", "IRFAN"), "an opening doubled vowel");
    EXPECT_EQ(OddSpelling("KHAAAN", "KHAN"), "a letter three times");
    EXPECT_EQ(OddSpelling("LAAKSHHMEE", "LAKSHMI"), "a doubled H");
}

TEST(SuggestNames, TheSurnameChangesOnlyWhenUnlocked) {
    // R.K. NARAYAN: the initials are not edited and the surname is locked, so nothing is
    // left to change; unlocked, NARAYAN gives spellings.
    ASSERT_TRUE(NeedsCorrection("R.K. NARAYAN", 3));
    EXPECT_TRUE(SuggestNames("R.K. NARAYAN", 3, {20, false}).empty());
    const auto open = SuggestNames("R.K. NARAYAN", 3, {20, true});
    ASSERT_FALSE(open.empty());
    for (const NameCandidate& candidate : open) {
        EXPECT_EQ(candidate.name.rfind("R.K. ", 0), 0u) << candidate.name;
        ASSERT_EQ(candidate.changedWords.size(), 1u);
        EXPECT_NE(candidate.changedWords[0], "NARAYAN");
    }
}

TEST(SuggestNames, MarksTheChangedLetters) {
    // RAM KUMAR for 5: RAAM KUMAR, the second A is the added one.
    const auto candidates = SuggestNames("RAM KUMAR", 5);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front().name, "RAAM KUMAR");
    EXPECT_EQ(candidates.front().changedAt, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(candidates.front().changedWords, std::vector<std::string>{"RAAM"});
}

TEST(SuggestNames, HonoursTheLimitAndRefusesWhatCannotBeRead) {
    EXPECT_EQ(SuggestNames("SUNITA DEVI SHARMA", 3, 2).size(), 2u);
    EXPECT_LE(SuggestNames("SUNITA DEVI SHARMA", 3, {100000, true}).size(), kMaxCandidateLimit);
    EXPECT_TRUE(SuggestNames("ram", 3).empty());
    EXPECT_TRUE(SuggestNames("   ", 3).empty());
    EXPECT_TRUE(SuggestNames("RAM", 0).empty());
    EXPECT_TRUE(SuggestNames("RAM", 10).empty());
    EXPECT_TRUE(SuggestNames("RAM", 3, 0).empty());
}

} // namespace
} // namespace ori9

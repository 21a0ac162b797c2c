#include "core/digits.h"
#include "core/name_correction.h"
#include "core/name_number.h"
#include "core/person.h"
#include "core/relationship.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ori9 {
namespace {

// Words of a name, split on single blanks.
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

struct Person {
    const char* name;
    int birthNumber;
};

const Person kPeople[] = {
    {"RAM", 1},
    {"RAM KUMAR", 2},
    {"SUNITA DEVI SHARMA", 3},
    {"ANIL", 5},
    {"R.K. NARAYAN", 6},
    {"PRIYA", 7},
    {"MOHAN LAL GUPTA", 8},
    {"BOB", 9},
    {"AMITABH BACHCHAN", 4},
};

TEST(SuggestNames, EverySpellingHasTheTotalsItClaimsAndCorrectsTheName) {
    for (const Person& person : kPeople) {
        const auto candidates = SuggestNames(person.name, person.birthNumber, 50);
        ASSERT_FALSE(candidates.empty()) << person.name;
        std::set<std::string> names;
        int lastChanges = 0;
        for (const NameCandidate& candidate : candidates) {
            const NameReading reading = ReadName(candidate.name);
            ASSERT_TRUE(reading.accepted) << candidate.name;
            EXPECT_EQ(reading.total, candidate.total) << candidate.name;
            EXPECT_EQ(reading.nameNumber, candidate.nameNumber) << candidate.name;
            EXPECT_FALSE(IsBadNumber(candidate.total)) << candidate.name;
            EXPECT_EQ(Relationship(person.birthNumber, candidate.nameNumber), Verdict::Favourable)
                << candidate.name;
            EXPECT_EQ(candidate.verdict, Verdict::Favourable);
            EXPECT_GE(candidate.changes, lastChanges) << "ranked by changes: " << candidate.name;
            EXPECT_LE(candidate.changes, kMaxNameChanges);
            lastChanges = candidate.changes;
            EXPECT_TRUE(names.insert(candidate.name).second) << "listed twice: " << candidate.name;
        }
    }
}

// Each change is one small edit: a word grows or shrinks by at most its edits, and an
// initial is one more word of one letter.
TEST(SuggestNames, ChangesAreSmallEditsOfEachWord) {
    for (const Person& person : kPeople) {
        const auto given = Words(person.name);
        for (const NameCandidate& candidate : SuggestNames(person.name, person.birthNumber, 50)) {
            const auto words = Words(candidate.name);
            const std::size_t extra = words.size() - given.size();
            ASSERT_LE(extra, 1u) << candidate.name;
            int lengthChange = static_cast<int>(extra);
            std::size_t g = 0;
            for (const std::string& word : words) {
                if (extra == 1 && word.size() == 1 && (g == given.size() || word != given[g])) {
                    continue; // the added initial
                }
                ASSERT_LT(g, given.size()) << candidate.name;
                lengthChange +=
                    std::abs(static_cast<int>(word.size()) - static_cast<int>(given[g].size()));
                ++g;
            }
            EXPECT_LE(lengthChange, candidate.changes) << candidate.name;
            EXPECT_EQ(candidate.changes == 0, candidate.name == person.name) << candidate.name;
        }
    }
}

TEST(SuggestNames, AFavourableNameListsItselfFirstWithNoChanges) {
    // RAM totals 7; 7 is favourable to the birth number 2 and not a bad number.
    ASSERT_EQ(Relationship(2, ReadName("RAM").nameNumber), Verdict::Favourable);
    const auto candidates = SuggestNames("RAM", 2);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates[0].name, "RAM");
    EXPECT_EQ(candidates[0].changes, 0);
    EXPECT_EQ(candidates[0].total, 7);
    EXPECT_EQ(candidates.size(), kDefaultCandidateLimit);
    EXPECT_EQ(candidates[1].changes, 1);
}

TEST(SuggestNames, ABadOrUnfavourableNameIsNotListed) {
    // RAM KUMAR totals 22 (name number 4): unfavourable to 2? neutral or not, it is not
    // favourable to 2, so it never appears.
    ASSERT_NE(Relationship(2, ReadName("RAM KUMAR").nameNumber), Verdict::Favourable);
    for (const NameCandidate& candidate : SuggestNames("RAM KUMAR", 2, 200)) {
        EXPECT_NE(candidate.name, "RAM KUMAR");
        EXPECT_GE(candidate.changes, 1);
    }
    // A bad total (11) stays out even though its name number 2 is favourable to 2.
    ASSERT_TRUE(IsBadNumber(ReadName("ANDY").total)) << ReadName("ANDY").total;
    for (const NameCandidate& candidate : SuggestNames("ANDY", 2, 200)) {
        EXPECT_NE(candidate.name, "ANDY");
    }
}

TEST(SuggestNames, HonoursTheLimitAndRefusesWhatCannotBeRead) {
    EXPECT_EQ(SuggestNames("SUNITA DEVI SHARMA", 3, 5).size(), 5u);
    EXPECT_EQ(SuggestNames("SUNITA DEVI SHARMA", 3, 100000).size(), kMaxCandidateLimit);
    EXPECT_TRUE(SuggestNames("ram", 3).empty());
    EXPECT_TRUE(SuggestNames("   ", 3).empty());
    EXPECT_TRUE(SuggestNames("RAM", 0).empty());
    EXPECT_TRUE(SuggestNames("RAM", 10).empty());
    EXPECT_TRUE(SuggestNames("RAM", 3, 0).empty());
}

} // namespace
} // namespace ori9

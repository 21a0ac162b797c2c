/*
 * Checks NameSpellings, built from three texts: a substitution table, groups of spellings of given
 * names, and a baby-name list in CSV. Substitutions() exposes the parsed table in the order of its
 * lines. IsKnown answers whether a capitalised word appears in either name source. UsualSpelling
 * maps a word to the first spelling of its group. Shipped() gives the tables the program carries.
 */
#include "core/name_spellings.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(NameSpellings, ReadsTheTablesAndSkipsLinesOutOfFormat) {
    // Each table line is from, to, place and rank. The comment line and the four lines out of
    // format must be dropped, leaving three entries. The CRLF ending of the first entry must not
    // spoil it.
    const NameSpellings spellings("# a comment\n"
                                  "KSH X any 0\r\n"
                                  "Y I end 1\n"
                                  "MOHAMMED MOHAMMAD word 0\n"
                                  "ksh x any 0\n"       // not capitals
                                  "KSH X somewhere 0\n" // no such place
                                  "KSH X any 3\n"       // no such rank
                                  "KSH any 0\n",        // a field missing
                                  "# given names\nLAKSHMI LAXMI LAKSMI\nPRIYA\nbad line\n",
                                  "NameE,MeanE,alpha,num\nAadi,Beginning,A,7\nRavi,Sun,R,1\n");
    const std::vector<Substitution>& table = spellings.Substitutions();
    // ASSERT stops the test before indexing a table that came out shorter.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].from, "KSH");
    EXPECT_EQ(table[0].to, "X");
    // The places any, end and word read as Anywhere, WordEnd and WholeWord. Ranks 0 and 1 are
    // taken, while rank 3 drops its line.
    EXPECT_EQ(table[0].place, SubstitutionPlace::Anywhere);
    EXPECT_EQ(table[1].place, SubstitutionPlace::WordEnd);
    EXPECT_EQ(table[1].rank, 1);
    EXPECT_EQ(table[2].place, SubstitutionPlace::WholeWord);

    EXPECT_TRUE(spellings.IsKnown("LAXMI"));
    // Baby names are matched in capitals though the CSV spells them in mixed case, and its heading
    // row is not taken as a name.
    EXPECT_TRUE(spellings.IsKnown("AADI")) << "the baby names count, in capitals";
    EXPECT_FALSE(spellings.IsKnown("NAMEE")) << "the heading of a baby-name list";
    EXPECT_FALSE(spellings.IsKnown("LAAKHSHMEE"));
    // LAKSMI sits in the group headed by LAKSHMI, so it maps to that first word. A one-word group
    // maps to itself. Baby-list names and unknown words give none.
    EXPECT_EQ(spellings.UsualSpelling("LAKSMI"), "LAKSHMI");
    EXPECT_EQ(spellings.UsualSpelling("PRIYA"), "PRIYA");
    EXPECT_EQ(spellings.UsualSpelling("RAVI"), std::nullopt) << "a baby name has no variants";
    EXPECT_EQ(spellings.UsualSpelling("NOBODY"), std::nullopt);
}

TEST(NameSpellings, TheShippedTablesHoldTheEverydayConventions) {
    const NameSpellings& shipped = NameSpellings::Shipped();
    // Searches the shipped table linearly, since only the presence of a from/to pair is tested,
    // not its place or rank.
    const auto has = [&](const std::string& from, const std::string& to) {
        for (const Substitution& s : shipped.Substitutions()) {
            if (s.from == from && s.to == to) {
                return true;
            }
        }
        return false;
    };
    // Both KSH to X and X to KSH must be present, along with one-way pairs such as EE to I.
    for (const auto& [from, to] : {std::pair{"KSH", "X"},
                                   {"X", "KSH"},
                                   {"KSH", "KS"},
                                   {"EE", "I"},
                                   {"OO", "U"},
                                   {"AA", "A"},
                                   {"PH", "F"},
                                   {"V", "W"},
                                   {"TH", "T"},
                                   {"DH", "D"},
                                   {"Y", "I"},
                                   {"MOHAMMED", "MOHAMMAD"},
                                   {"MOHAMMED", "MOHAMED"}}) {
        EXPECT_TRUE(has(from, to)) << from << " -> " << to;
    }
    for (const char* word : {"LAXMI", "MOHAMMAD", "MOHAMED", "SUNITA", "SHARMA", "AARAV"}) {
        EXPECT_TRUE(shipped.IsKnown(word)) << word;
    }
    // MUHAMMAD and SUNEETA are variants whose usual spellings head groups in the shipped tables.
    EXPECT_EQ(shipped.UsualSpelling("MUHAMMAD"), "MOHAMMAD");
    EXPECT_EQ(shipped.UsualSpelling("SUNEETA"), "SUNITA");
}

} // namespace
} // namespace ori9

#include "core/devanagari_spelling.h"
#include "core/message_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <string>

namespace ori9 {
namespace {

struct Accepted {
    std::string devanagari;
    std::set<std::string> spellings; // every spelling a family would accept
    std::string usual;
};

std::vector<Accepted> Fixture() {
    std::ifstream in(std::string(ORI9_TEST_DATA) + "/devanagari_names.tsv");
    std::vector<Accepted> rows;
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) {
            continue;
        }
        Accepted row{line.substr(0, tab), {}, {}};
        std::string rest = line.substr(tab + 1);
        for (std::size_t comma; (comma = rest.find(',')) != std::string::npos;) {
            row.spellings.insert(rest.substr(0, comma));
            row.usual = row.usual.empty() ? rest.substr(0, comma) : row.usual;
            rest = rest.substr(comma + 1);
        }
        row.spellings.insert(rest);
        row.usual = row.usual.empty() ? rest : row.usual;
        rows.push_back(row);
    }
    return rows;
}

TEST(SpellName, TheFirstSpellingIsTheUsualOneForNearlyEveryName) {
    const auto rows = Fixture();
    ASSERT_GE(rows.size(), 60u) << "tests/fixtures/devanagari_names.tsv missing or unreadable";
    int first = 0;
    int topThree = 0;
    for (const Accepted& row : rows) {
        const Result<NameSpelling> spelling = SpellName(row.devanagari);
        ASSERT_TRUE(spelling.ok()) << row.devanagari << ": " << spelling.reason();
        ASSERT_FALSE(spelling.value().spellings.empty());
        EXPECT_TRUE(spelling.value().devanagari);
        const auto& got = spelling.value().spellings;
        if (row.spellings.contains(got.front())) {
            ++first;
        } else {
            std::cout << "first spelling of " << row.devanagari << ": " << got.front() << " (usual "
                      << row.usual << ")\n";
        }
        const auto end = got.begin() + static_cast<long>(std::min<std::size_t>(3, got.size()));
        if (std::any_of(got.begin(), end,
                        [&](const std::string& s) { return row.spellings.contains(s); })) {
            ++topThree;
        }
        for (const std::string& s : got) {
            EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || c == ' ';
            })) << s;
        }
        EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), got.size())
            << "a spelling listed twice for " << row.devanagari;
    }
    const double firstShare = 100.0 * first / static_cast<double>(rows.size());
    const double topShare = 100.0 * topThree / static_cast<double>(rows.size());
    std::cout << "Devanagari names: " << rows.size() << "; usual spelling first: " << std::fixed
              << std::setprecision(1) << firstShare << " %, among the first three: " << topShare
              << " %\n";
    EXPECT_GE(firstShare, 90.0);
    EXPECT_GE(topShare, 97.0);
}

TEST(SpellName, GivesTheUsualAlternativesInOrder) {
    const struct {
        const char* name;
        std::vector<std::string> firstSpellings;
    } cases[] = {
        {"तिवारी", {"TIWARI", "TIWARY"}},
        {"श्रीवास्तव", {"SRIVASTAVA", "SHRIVASTAVA"}},
        // ई as I or EE, व as V or W: the usual first.
        {"सुनील", {"SUNIL", "SUNEEL"}},
        {"सीमा", {"SEEMA"}},
        {"विजय", {"VIJAY", "WIJAY"}},
        // Anusvara before a labial is M, elsewhere N.
        {"शंभु", {"SHAMBHU"}},
        {"संतोष", {"SANTOSH"}},
    };
    for (const auto& c : cases) {
        const Result<NameSpelling> spelling = SpellName(c.name);
        ASSERT_TRUE(spelling.ok()) << c.name << ": " << spelling.reason();
        ASSERT_GE(spelling.value().spellings.size(), c.firstSpellings.size()) << c.name;
        for (std::size_t i = 0; i < c.firstSpellings.size(); ++i) {
            EXPECT_EQ(spelling.value().spellings[i], c.firstSpellings[i]) << c.name;
        }
    }
}

// Common names are spelt the way their families write them, not letter by letter:
// सुनीता was SUNEETA first, नारायणन NARAYNAN (a different verdict from the client's own
// NARAYANAN).
TEST(SpellName, CommonNamesAreSpeltTheUsualWayFirst) {
    const struct {
        const char* name;
        std::set<std::string> usual; // the first spelling is one of these
    } cases[] = {
        {"सुनीता देवी", {"SUNITA DEVI"}},
        {"लक्ष्मी नारायणन", {"LAKSHMI NARAYANAN"}},
        {"प्रिया वर्मा", {"PRIYA VERMA"}},
        {"राजेश कुमार शर्मा", {"RAJESH KUMAR SHARMA"}},
        {"मोहम्मद इरफ़ान ख़ान", {"MOHAMMAD IRFAN KHAN", "MOHAMMED IRFAN KHAN"}},
        {"मोहम्मद इरफान खान", {"MOHAMMAD IRFAN KHAN", "MOHAMMED IRFAN KHAN"}},
    };
    for (const auto& c : cases) {
        const Result<NameSpelling> spelling = SpellName(c.name);
        ASSERT_TRUE(spelling.ok()) << c.name << ": " << spelling.reason();
        EXPECT_TRUE(c.usual.contains(spelling.value().spellings.front()))
            << c.name << " -> " << spelling.value().spellings.front();
    }
}

TEST(SpellName, ComposedAndDecomposedNuktaSpellAlike) {
    // ज़ as one character (U+095B) and as ज + nukta (U+091C U+093C).
    const Result<NameSpelling> composed = SpellName("\u095Bाकिर");
    const Result<NameSpelling> decomposed = SpellName("\u091C\u093Cाकिर");
    ASSERT_TRUE(composed.ok());
    ASSERT_TRUE(decomposed.ok());
    EXPECT_EQ(composed.value().spellings.front(), "ZAKIR");
    EXPECT_EQ(composed.value().spellings, decomposed.value().spellings);
    EXPECT_EQ(SpellName("\u095Eरहान").value().spellings.front(), "FARHAN");
}

TEST(SpellName, ARomanNameIsItsOwnOnlySpelling) {
    const Result<NameSpelling> spelling = SpellName("RAM KUMAR");
    ASSERT_TRUE(spelling.ok());
    EXPECT_FALSE(spelling.value().devanagari);
    EXPECT_EQ(spelling.value().spellings, std::vector<std::string>{"RAM KUMAR"});
}

TEST(SpellName, RefusesWhatIsNotAName) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", messages::kTypeYourName},
        {"   ", messages::kTypeYourName},
        {"\u093E\u093F\u0902", messages::kNameHasNoLetter}, // ा ि ं: signs with no letter
        {"\u094D \u093C", messages::kNameHasNoLetter},      // virama and nukta alone
        {"राम KUMAR", messages::kNameMixesScripts},
        {"राम kumar", messages::kNameMixesScripts},
        {"राम Ωμέγα", messages::kNameMixesScripts},
        {"राम\tकुमार", messages::kNameHasControlCharacter},
        {"राम\nकुमार", messages::kNameHasControlCharacter},
        {"RAM\x01", messages::kNameHasControlCharacter},
        {"राम, कुमार", messages::kNameNotSpelled},
        {std::string("\xE0\xA4", 2), messages::kNameNotSpelled}, // cut-off UTF-8
        {[] {
             std::string text;
             for (int i = 0; i < 301; ++i) {
                 text += "क";
             }
             return text;
         }(),
         messages::kNameTooLong},
        // Under 300 characters typed, but more than 120 letters once spelled.
        {[] {
             std::string text;
             for (int i = 0; i < 45; ++i) {
                 text += "क्षा ";
             }
             return text;
         }(),
         messages::kNameTooLong},
        {std::string(121, 'A'), messages::kNameTooLong},
    };
    for (const auto& c : cases) {
        const Result<NameSpelling> spelling = SpellName(c.text);
        EXPECT_FALSE(spelling.ok()) << c.text;
        EXPECT_EQ(spelling.reason(), c.message) << c.text;
    }
}

} // namespace
} // namespace ori9

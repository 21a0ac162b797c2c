#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ori9 {

// Where in a word a substitution may be made.
enum class SubstitutionPlace { Anywhere, WordEnd, WholeWord };

// One natural way of writing letters of a name another way (KSH as X, MOHAMMED as
// MOHAMMAD); `rank` 0 is an everyday spelling, 1 common, 2 rare.
struct Substitution {
    std::string from;
    std::string to;
    SubstitutionPlace place = SubstitutionPlace::Anywhere;
    int rank = 0;
};

// The name-spelling tables: the substitutions a correction may make and the spellings
// people really write (common names with their variants, and the baby names).
class NameSpellings {
  public:
    // Reads the tables from their text (the formats are described in their headers);
    // a line that does not follow the format is skipped.
    NameSpellings(std::string_view substitutions, std::string_view commonNames,
                  std::string_view babyNameLists);

    // The tables shipped with the program, read once.
    static const NameSpellings& Shipped();

    const std::vector<Substitution>& Substitutions() const { return m_substitutions; }

    // True for a word written this way by real people (A-Z capitals).
    bool IsKnown(std::string_view word) const;

    // The usual spelling of the common name `word` is a spelling of, or nothing for a
    // word outside the common list.
    std::optional<std::string> UsualSpelling(std::string_view word) const;

  private:
    std::vector<Substitution> m_substitutions;
    std::unordered_map<std::string, std::string> m_usual; // common list: word -> usual
    std::unordered_set<std::string> m_babyNames;
};

// The texts of the shipped tables (compiled in from the files under data/).
std::string_view ShippedSubstitutionTable();
std::string_view ShippedCommonNameTable();
std::string_view ShippedBabyNameTables();

} // namespace ori9

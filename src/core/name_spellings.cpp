/*
 * Reads three text tables into a NameSpellings. Substitution lines become Substitution records.
 * Each common-name line maps every word on it to the line's first word. Each baby-name list line
 * adds its first comma field, in capitals, to a set. ForEachLine splits each table into lines and
 * drops blank and '#' lines, and Fields splits each line on whitespace. Shipped builds one
 * instance from the compiled-in tables on first use; IsKnown and UsualSpelling then only look
 * words up.
 */
#include "core/name_spellings.h"

#include <algorithm>
#include <sstream>

namespace ori9 {

namespace {

// An empty word fails, so a missing field never counts as a name. Any byte outside A-Z, such as
// small letters, digits or UTF-8, also makes the word fail.
bool IsCapitals(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::vector<std::string> Fields(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> fields;
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    return fields;
}

// The lines of a text without their comments and blank lines.
template <typename Each> void ForEachLine(std::string_view text, Each each) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // A trailing carriage return is dropped so that tables with CRLF endings read the same as
        // LF ones; a line that held only "\r" is then empty and skipped.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A line of spaces alone is passed on, but Fields gives it no fields, so each table's
        // check rejects it.
        if (!line.empty() && line.front() != '#') {
            each(line);
        }
        // After the last line, end equals text.size(), so start moves past the end and the loop
        // stops.
        start = end + 1;
    }
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    // Only a-z move by 32 to their capitals; every other byte is kept, so a name with any other
    // character later fails IsCapitals.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return upper;
}

} // namespace

NameSpellings::NameSpellings(std::string_view substitutions, std::string_view commonNames,
                             std::string_view babyNameLists) {
    ForEachLine(substitutions, [this](std::string_view line) {
        const std::vector<std::string> fields = Fields(line);
        // A line such as "KSH X any 1" passes, giving from KSH, to X, place Anywhere and rank 1. A
        // place word other than any, end or word also skips the line.
        if (fields.size() != 4 || !IsCapitals(fields[0]) || !IsCapitals(fields[1]) ||
            fields[3].size() != 1 || fields[3][0] < '0' || fields[3][0] > '2') {
            return;
        }
        SubstitutionPlace place = SubstitutionPlace::Anywhere;
        if (fields[2] == "end") {
            place = SubstitutionPlace::WordEnd;
        } else if (fields[2] == "word") {
            place = SubstitutionPlace::WholeWord;
        } else if (fields[2] != "any") {
            return;
        }
        m_substitutions.push_back({fields[0], fields[1], place, fields[3][0] - '0'});
    });
    ForEachLine(commonNames, [this](std::string_view line) {
        const std::vector<std::string> words = Fields(line);
        if (words.empty() || !std::all_of(words.begin(), words.end(), IsCapitals)) {
            return;
        }
        for (const std::string& word : words) {
            // emplace keeps an existing entry, so a word listed on two lines keeps the first
            // line's usual spelling; the first word maps to itself.
            m_usual.emplace(word, words.front());
        }
    });
    // The baby-name lists: "Name,Meaning,letter,number" under a heading line.
    ForEachLine(babyNameLists, [this](std::string_view line) {
        // With no comma, find returns npos and the whole line is taken as the name.
        const std::string name = Upper(line.substr(0, line.find(',')));
        if (IsCapitals(name) && name != "NAMEE") {
            m_babyNames.insert(name);
        }
    });
}

const NameSpellings& NameSpellings::Shipped() {
    // A function-local static is built once, on the first call, and its construction is
    // synchronised between threads by the language.
    static const NameSpellings shipped(ShippedSubstitutionTable(), ShippedCommonNameTable(),
                                       ShippedBabyNameTables());
    return shipped;
}

bool NameSpellings::IsKnown(std::string_view word) const {
    const std::string key(word);
    // The lookup is exact and case-sensitive; both tables hold only capitals.
    return m_usual.contains(key) || m_babyNames.contains(key);
}

std::optional<std::string> NameSpellings::UsualSpelling(std::string_view word) const {
    const auto found = m_usual.find(std::string(word));
    if (found == m_usual.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace ori9

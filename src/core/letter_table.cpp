/*
 * Names each letter table in lower case, and reads a name back whatever its letter case by
 * lower-casing it and comparing it with each table's own name.
 */
#include "core/letter_table.h"

#include <algorithm>
#include <cctype>

namespace ori9 {

std::string LetterTableName(LetterTable table) {
    return table == LetterTable::Pythagorean ? "pythagorean" : "chaldean";
}

std::optional<LetterTable> LetterTableFromName(std::string_view name) {
    std::string lower(name);
    // Each char goes through unsigned char because std::tolower is undefined for negative values;
    // "Chaldean" and "CHALDEAN" both become "chaldean".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const LetterTable table : {LetterTable::Chaldean, LetterTable::Pythagorean}) {
        if (lower == LetterTableName(table)) {
            return table;
        }
    }
    return std::nullopt;
}

} // namespace ori9

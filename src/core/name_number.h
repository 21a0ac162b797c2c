#pragma once

#include "core/letter_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ori9 {

// Value of one character in the letter table, or nullopt when the character is not
// allowed in a name. Capitals A-Z carry their letter value, the digits their face
// value, and space . / ( ) count 0. Everything else (small letters, - ' & , and any
// byte above 127) is refused. The letters take their values from the given table.
std::optional<int> LetterValue(char c, LetterTable table = LetterTable::Chaldean);

struct NameScan {
    int total = 0;                        // sum of the values up to the first refused character
    std::optional<std::size_t> invalidAt; // byte offset of the first refused character
    bool accepted() const { return !invalidAt.has_value(); }
};

// Scans a name from its first character to its last and stops at the first refused one.
NameScan ScanName(std::string_view name, LetterTable table = LetterTable::Chaldean);

// The 27 bad name totals, in the order the bad-numbers chart lists them.
const std::array<int, 27>& BadNumbers();
bool IsBadNumber(int total);

} // namespace ori9

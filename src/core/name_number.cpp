#include "core/name_number.h"

#include <algorithm>

namespace ori9 {

namespace {

// Letter values A to Z. No letter is worth 9: a 9 only comes from the digit.
constexpr std::array<int, 26> kLetterValues = {
    1, 2, 3, 4, 5, 8, 3, 5, 1, 1, 2, 3, 4, // A-M
    5, 7, 8, 1, 2, 3, 4, 6, 6, 6, 5, 1, 7, // N-Z
};

// The Pythagorean table counts the alphabet off in nines: A-I, J-R, S-Z.
constexpr int PythagoreanValue(char capital) {
    return (capital - 'A') % 9 + 1;
}

constexpr std::array<int, 27> kBadNumbers = {11, 12, 16, 17, 18, 26,  29,  31,  35,
                                             43, 44, 47, 49, 52, 53,  62,  68,  71,
                                             72, 75, 80, 89, 98, 107, 116, 125, 134};

} // namespace

std::optional<int> LetterValue(char c, LetterTable table) {
    if (c >= 'A' && c <= 'Z') {
        if (table == LetterTable::Pythagorean) {
            return PythagoreanValue(c);
        }
        return kLetterValues[static_cast<std::size_t>(c - 'A')];
    }
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c == ' ' || c == '.' || c == '/' || c == '(' || c == ')') {
        return 0;
    }
    return std::nullopt;
}

NameScan ScanName(std::string_view name, LetterTable table) {
    NameScan scan;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto value = LetterValue(name[i], table);
        if (!value) {
            scan.invalidAt = i;
            return scan;
        }
        scan.total += *value;
    }
    return scan;
}

const std::array<int, 27>& BadNumbers() {
    return kBadNumbers;
}

bool IsBadNumber(int total) {
    return std::find(kBadNumbers.begin(), kBadNumbers.end(), total) != kBadNumbers.end();
}

} // namespace ori9

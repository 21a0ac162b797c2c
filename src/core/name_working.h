#pragma once

#include "core/letter_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// One counted character of a name and what it adds to the total.
struct LetterWorking {
    char character = ' ';
    int value = 0;
};

// The working of a name total, letter by letter: "R 2 + A 1 + M 4 = 7".
struct NameWorking {
    std::vector<LetterWorking> letters; // letters and digits in name order
    int total = 0;                      // the sum of their values: the name total
    std::string text;                   // "" when nothing is counted
};

// The letters and digits of a name up to its first refused character, with their values.
// Spaces, dots, slashes and brackets add nothing and are left out of the working.
NameWorking WorkingOf(std::string_view name, LetterTable table = LetterTable::Chaldean);

} // namespace ori9

// Number screening: a list of mobile or vehicle numbers judged one by one against a
// client's birth number with the number-matching rule, ranked for the client.
#pragma once

#include "core/relationship.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

struct ScreenedNumber {
    int line = 0;       // line of the list, from 1
    std::string number; // the line without its blanks at the ends (bytes)
    int total = 0;
    int reduced = 0;
    std::optional<Verdict> verdict;       // none for a bad line or a total of 0
    std::optional<std::size_t> invalidAt; // first character the letter table refuses
};

// Favourable 0, neutral 1, un-favourable 2, no verdict 3, a bad line 4.
int ScreeningRank(const ScreenedNumber& number);

// One number a line ("\n" or "\r\n"); empty and blank lines are skipped. Blanks, hyphens,
// slashes, points and a leading plus separate the parts of a number and count 0; small letters
// count as capitals. A bad line is kept and reported, the others are judged all the same. Ranked:
// favourable first, then neutral, then the rest; in list order within a rank.
std::vector<ScreenedNumber> ScreenNumbers(std::string_view list, int birthNumber);

} // namespace ori9

#pragma once

#include "core/language.h"
#include "core/relationship.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ori9 {

// A house, vehicle or telephone number judged against a birth number. The number
// is scanned with the letter table of names; there is no bad-number question and a
// total of 0 is not refused, it only gives no verdict.
struct NumberMatch {
    int total = 0;
    int reduced = 0;
    std::optional<std::size_t> invalidAt; // first character the letter table refuses
    std::optional<Verdict> verdict;       // none when the number or birth number is 0
    std::string sentence;                 // verdict sentence, empty without a verdict
    std::string suggestion;               // favourable numbers, only when not favourable
};

NumberMatch MatchNumber(std::string_view number, int birthNumber, Language language);

} // namespace ori9

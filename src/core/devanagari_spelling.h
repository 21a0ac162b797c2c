#pragma once

#include "core/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

inline constexpr std::size_t kMaxSpellingInput = 300; // characters typed or pasted
inline constexpr std::size_t kMaxSpelledName = 120;   // letters of a spelling

// The Roman spellings of a name as clients write it. A name typed in Devanagari gets the
// spellings Indian families use (राम कुमार -> RAM KUMAR, सुरेन्द्र -> SURENDRA, सिंह ->
// SINGH), the most usual first; a name in capitals A-Z is its own only spelling. A text
// that cannot be spelled is refused with the message that says why.
struct NameSpelling {
    std::vector<std::string> spellings; // never empty
    bool devanagari = false;            // the name was typed in Devanagari
};

Result<NameSpelling> SpellName(std::string_view utf8);

// True when the text holds any character of the Devanagari block.
bool HasDevanagari(std::string_view utf8);

} // namespace ori9

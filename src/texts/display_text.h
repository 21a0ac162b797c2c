#pragma once

#include "core/language.h"

#include <string>
#include <string_view>

namespace ori9 {

// An operator's own line (an edited reading) that the stored text bytes cannot hold ("—",
// curly quotes, "…", "₹", Latin letters in a Hindi reading) travels among them as UTF-8,
// behind this mark. The mark stands after the line's leading blanks, which read alike in
// every encoding, so an emphasis line still begins with its blank. Typed text never holds
// the mark: control characters are refused in it.
inline constexpr char kTypedTextMark = '\x1E';

// The line as it travels among stored bytes: the leading blanks, the mark, the UTF-8 rest.
std::string MarkedTypedText(std::string_view utf8);
// Whether text bytes hold a typed line behind the mark.
bool HoldsTypedText(std::string_view bytes);
// The UTF-8 of text bytes that hold a typed line: the blanks before the mark and the text
// after it, without the mark; a character cut short at the end (by a width limit) is left out.
std::string TypedTextOf(std::string_view bytes);

// Turns stored text bytes into Unicode (UTF-8) at the point of display or print:
// English texts are Windows-1252, Hindi texts are Hindi font bytes, and a typed line behind
// the mark is UTF-8 already.
std::string DisplayText(std::string_view bytes, Language language);

} // namespace ori9

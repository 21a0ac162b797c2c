#pragma once

#include <string>
#include <string_view>

namespace ori9 {

// A client's name typed in Devanagari (UTF-8) as Hindi font bytes, for Hindi printouts.
// Empty when there is no such name or it holds a character the font cannot show; the
// printout then shows the Roman spelling.
std::string HindiNameBytes(std::string_view devanagari);

} // namespace ori9

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// The name-characteristics files ("Sle.txt" English, "SLh.txt" Hindi) hold one entry
// per line: columns 1-6 the key, padded with spaces; column 7 unread; columns 8-87 up
// to 80 characters of text. Every line whose trimmed key equals one of `keys` gives
// its text, in file order.
std::vector<std::string> CharacteristicsLines(std::string_view content,
                                              const std::vector<std::string>& keys);

inline constexpr const char* kEnglishCharacteristicsFile = "Sle.txt";
inline constexpr const char* kHindiCharacteristicsFile = "SLh.txt";

} // namespace ori9

// Windows-1252 <-> UTF-8, and the small UTF-8 helpers the text codecs share.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ori9 {

// Reads every byte as its Windows-1252 character and returns UTF-8.
// The five bytes Windows-1252 leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) become the C1 control
// of the same number (U+0081 ...), so every byte string survives Cp1252ToUtf8 -> Utf8ToCp1252.
std::string Cp1252ToUtf8(std::string_view bytes);

// The character one byte stands for (the same reading as Cp1252ToUtf8).
char32_t Cp1252CodePoint(unsigned char byte);

// The reverse. nullopt when the UTF-8 is malformed or a character has no Windows-1252 byte.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// The bytes the rules work on for a typed text: Windows-1252, a character outside it
// becoming '?' (two for a character beyond the 16-bit range, as a screen counts it).
std::string TypedCp1252(std::string_view utf8);

// Reads the code point that starts at `pos` (< utf8.size()) and moves `pos` past it. Malformed
// input (bad lead or continuation byte, truncated or overlong sequence, surrogate, value above
// U+10FFFF) gives nullopt; `pos` then moves past the offending bytes, always by at least one.
std::optional<char32_t> NextUtf8CodePoint(std::string_view utf8, std::size_t& pos);

// True when the text is well-formed UTF-8 (every character a Unicode scalar value).
bool IsUtf8(std::string_view text);

// Appends `cp` as UTF-8 (a value that is not a Unicode scalar value is written as U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

} // namespace ori9

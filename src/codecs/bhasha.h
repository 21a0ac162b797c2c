// The "Bhasha" 8-bit Hindi font encoding <-> Unicode Devanagari.
//
// Hindi texts are kept as Bhasha bytes: one byte per glyph, in visual order, with a phonetic
// layout (`ga` = ग, `ko` = के, `ilayao` = लिये). The font itself is not used; the program turns the
// bytes into Unicode to show and print them, and turns Unicode back into bytes to author data.
// Transcode whole Hindi lines only, never English text or ASCII keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

struct BhashaDecoded {
    std::string unicode;               // UTF-8, NFC (nukta letters as consonant + U+093C)
    std::vector<std::string> warnings; // one line per problem found in the bytes
};

// Bytes -> Unicode. Never fails. A byte with no glyph in the font is copied through as its
// Windows-1252 character (U+FFFD for control bytes and the five undefined ones) and reported.
// A vowel sign that lost its letter (a line cut mid-syllable) is kept, and reported; a pre-base
// ि with nothing after it is shown on a dotted circle (◌ि) so it cannot join the previous letter.
// ASCII digits stay ASCII digits.
BhashaDecoded DecodeBhashaWithWarnings(std::string_view bytes);

// Same as DecodeBhashaWithWarnings(bytes).unicode.
std::string DecodeBhasha(std::string_view bytes);

struct BhashaEncoded {
    std::string bytes;
    std::string error; // empty on success
    bool ok() const { return error.empty(); }
};

// UTF-8 -> bytes. Accepts Devanagari Hindi, digits (Devanagari digits become ASCII), space and
// the punctuation . , - – % ( ) * / : = ' ? ! ; " and ।. ZWJ and ZWNJ are dropped. Anything
// else (Latin letters, ॐ, ॥ ...) or malformed UTF-8 fails, and `error` names the first character
// that cannot be encoded. Decoding the bytes gives back the text in NFC.
BhashaEncoded EncodeBhasha(std::string_view utf8);

} // namespace ori9

// The tables of the "Bhasha" Hindi font: which glyph each byte draws, and which bytes write
// each Devanagari letter, sign and mark. The decoder (bhasha_decoder.cpp) and the encoder
// (bhasha_encoder.cpp) share them; the public interface is bhasha.h.
//
// Everything here is built at compile time, so that the codec's loops read a byte's meaning
// with one index into a table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace ori9::bhasha {

inline constexpr char32_t kNukta = U'\u093C';
inline constexpr char32_t kVirama = U'\u094D';
inline constexpr char32_t kSignAa = U'\u093E';   // ा
inline constexpr char32_t kSignI = U'\u093F';    // ि, written before its cluster
inline constexpr char32_t kSignU = U'\u0941';    // ु
inline constexpr char32_t kSignUu = U'\u0942';   // ू
inline constexpr char32_t kLetterRa = U'\u0930'; // र
inline constexpr char32_t kDottedCircle = U'\u25CC';
inline constexpr char32_t kZwnj = U'\u200C';
inline constexpr char32_t kZwj = U'\u200D';

constexpr bool IsConsonant(char32_t cp) {
    return cp >= U'\u0915' && cp <= U'\u0939';
}

// ---------------------------------------------------------------------------------------------
// Normalisation. Unicode's NFC touches only a few things in the Devanagari this codec handles:
// the nukta (combining class 7) must come before the virama (class 9) when they touch; the nukta
// letters U+0958..U+095F are always split into consonant + nukta; and ऩ ऱ ऴ are always joined
// into U+0929 U+0931 U+0934.

// The precomposed nukta letters. NFC splits all of them into consonant + nukta except the
// first three, which it keeps (and makes) whole.
struct NuktaLetter {
    char32_t letter;
    char32_t base;
    bool wholeInNfc;
};
inline constexpr NuktaLetter kNuktaLetters[] = {
    {U'\u0929', U'न', true},  {U'\u0931', U'र', true},  {U'\u0934', U'ळ', true},
    {U'\u0958', U'क', false}, {U'\u0959', U'ख', false}, {U'\u095A', U'ग', false},
    {U'\u095B', U'ज', false}, {U'\u095C', U'ड', false}, {U'\u095D', U'ढ', false},
    {U'\u095E', U'फ', false}, {U'\u095F', U'य', false},
};

// The letter NFC makes of `base` + nukta (ऩ ऱ ऴ), or 0 when it keeps them apart.
constexpr char32_t JoinedWithNukta(char32_t base) {
    for (const NuktaLetter& nuktaLetter : kNuktaLetters) {
        if (nuktaLetter.wholeInNfc && nuktaLetter.base == base) {
            return nuktaLetter.letter;
        }
    }
    return 0;
}

// The consonant a nukta letter splits into, by the letter's place in U+0900..U+097F (0 for
// any other character).
constexpr std::array<char32_t, 0x80> MakeNuktaLetterBases() {
    std::array<char32_t, 0x80> bases{};
    for (const NuktaLetter& nuktaLetter : kNuktaLetters) {
        bases[nuktaLetter.letter - 0x900] = nuktaLetter.base;
    }
    return bases;
}
inline constexpr std::array<char32_t, 0x80> kNuktaLetterBases = MakeNuktaLetterBases();

// ---------------------------------------------------------------------------------------------
// UTF-8 of the tables' texts.

// A short text as UTF-8, made at compile time.
struct Utf8Text {
    std::array<char, 12> bytes{};
    std::size_t size = 0;

    constexpr Utf8Text() = default;
    constexpr explicit Utf8Text(std::u32string_view text) {
        for (const char32_t cp : text) { // every character of the tables is below U+10000
            if (cp < 0x80) {
                bytes[size++] = static_cast<char>(cp);
            } else if (cp < 0x800) {
                bytes[size++] = static_cast<char>(0xC0 | (cp >> 6));
                bytes[size++] = static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                bytes[size++] = static_cast<char>(0xE0 | (cp >> 12));
                bytes[size++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                bytes[size++] = static_cast<char>(0x80 | (cp & 0x3F));
            }
        }
    }
};

// Writes `cp` at `out` and returns how many bytes it took. Everything the decoder writes is a
// Unicode scalar value in the Basic Multilingual Plane.
inline std::size_t WriteUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
}

// ---------------------------------------------------------------------------------------------
// Bytes -> Unicode.

enum class Glyph : unsigned char {
    Unassigned,       // no glyph in the font
    IndependentVowel, // अ आ ओ ... (text)
    HalfConsonant,    // g = ग्, x = क्ष् ... (text without the virama)
    FullConsonant,    // k = क, ~ = त्र ... (text)
    ConsonantAndSign, // É = रु, Ê = रू (text + sign)
    Stem,             // a: completes a half form, else ा
    PreBaseI,         // i: ि, written before its cluster
    VowelSign,        // I u U R o O Ñ (sign)
    Mark,             // ं ँ ः (sign)
    Nukta,
    Virama,
    Rakar,
    Reph,
    Punctuation, // . ‚ – digits space ... (text)
};

// What each single byte draws. The vowels written with more than one byte are read by the
// decoder (ReadLongVowel).
struct ByteGlyph {
    unsigned char byte;
    Glyph glyph;
    std::u32string_view text;
    char32_t sign = 0;
};

inline constexpr ByteGlyph kByteGlyphs[] = {
    {'A', Glyph::IndependentVowel, U"अ"},
    {'[', Glyph::IndependentVowel, U"इ"},
    {0x9A, Glyph::IndependentVowel, U"ई"},
    {']', Glyph::IndependentVowel, U"उ"},
    {'}', Glyph::IndependentVowel, U"ऊ"},
    {0xCB, Glyph::IndependentVowel, U"ऋ"},
    {'e', Glyph::IndependentVowel, U"ए"},
    {'E', Glyph::IndependentVowel, U"ऐ"},

    {'g', Glyph::HalfConsonant, U"ग"},
    {'G', Glyph::HalfConsonant, U"घ"},
    {'c', Glyph::HalfConsonant, U"च"},
    {'j', Glyph::HalfConsonant, U"ज"},
    {'J', Glyph::HalfConsonant, U"झ"},
    {'W', Glyph::HalfConsonant, U"ञ"},
    {'N', Glyph::HalfConsonant, U"ण"},
    {'q', Glyph::HalfConsonant, U"थ"},
    {'Q', Glyph::HalfConsonant, U"ध"},
    {'n', Glyph::HalfConsonant, U"न"},
    {'b', Glyph::HalfConsonant, U"ब"},
    {'B', Glyph::HalfConsonant, U"भ"},
    {'m', Glyph::HalfConsonant, U"म"},
    {'y', Glyph::HalfConsonant, U"य"},
    {'l', Glyph::HalfConsonant, U"ल"},
    {'v', Glyph::HalfConsonant, U"व"},
    {'S', Glyph::HalfConsonant, U"श"},
    {'Y', Glyph::HalfConsonant, U"ष"},
    {'s', Glyph::HalfConsonant, U"स"},
    {'x', Glyph::HalfConsonant, U"क्ष"},
    {'<', Glyph::HalfConsonant, U"त्त"},
    {'&', Glyph::HalfConsonant, U"ज्ञ"},
    {'@', Glyph::HalfConsonant, U"क"},
    {'P', Glyph::HalfConsonant, U"प"},
    {'%', Glyph::HalfConsonant, U"त"},
    {'X', Glyph::HalfConsonant, U"ख"},
    {'F', Glyph::HalfConsonant, U"फ"},

    {'k', Glyph::FullConsonant, U"क"},
    {'K', Glyph::FullConsonant, U"ख"},
    {'^', Glyph::FullConsonant, U"ङ"},
    {'C', Glyph::FullConsonant, U"छ"},
    {'T', Glyph::FullConsonant, U"ट"},
    {'z', Glyph::FullConsonant, U"ठ"},
    {'D', Glyph::FullConsonant, U"ड"},
    {'Z', Glyph::FullConsonant, U"ढ"},
    {'t', Glyph::FullConsonant, U"त"},
    {'d', Glyph::FullConsonant, U"द"},
    {'p', Glyph::FullConsonant, U"प"},
    {'f', Glyph::FullConsonant, U"फ"},
    {'r', Glyph::FullConsonant, U"र"},
    {'L', Glyph::FullConsonant, U"ळ"},
    {'h', Glyph::FullConsonant, U"ह"},
    {'~', Glyph::FullConsonant, U"त्र"},
    {'>', Glyph::FullConsonant, U"क्त"},

    {0xC9, Glyph::ConsonantAndSign, U"र", kSignU},
    {0xCA, Glyph::ConsonantAndSign, U"र", kSignUu},

    {'a', Glyph::Stem, U""},
    {'i', Glyph::PreBaseI, U""},
    {'I', Glyph::VowelSign, U"", U'ी'},
    {'u', Glyph::VowelSign, U"", kSignU},
    {'U', Glyph::VowelSign, U"", kSignUu},
    {'R', Glyph::VowelSign, U"", U'ृ'},
    {'o', Glyph::VowelSign, U"", U'े'},
    {'O', Glyph::VowelSign, U"", U'ै'},
    {0xD1, Glyph::VowelSign, U"", U'ॅ'},
    {'M', Glyph::Mark, U"", U'ं'},
    {0xD0, Glyph::Mark, U"", U'ँ'},
    {'H', Glyph::Mark, U"", U'ः'},
    {',', Glyph::Nukta, U""},
    {'\\', Glyph::Virama, U""},
    {'`', Glyph::Rakar, U""},
    {'/', Glyph::Rakar, U""},
    {'-', Glyph::Reph, U""},

    {'.', Glyph::Punctuation, U"।"},
    {0x82, Glyph::Punctuation, U","},
    {0x96, Glyph::Punctuation, U"-"},
    {0x89, Glyph::Punctuation, U"%"},
    {0xB3, Glyph::Punctuation, U"("},
    {0xB4, Glyph::Punctuation, U")"},
    {0xB5, Glyph::Punctuation, U"*"},
    {0xC0, Glyph::Punctuation, U"/"},
    {0xC1, Glyph::Punctuation, U":"},
    {':', Glyph::Punctuation, U":"},
    {0xC4, Glyph::Punctuation, U"="},
    {'\'', Glyph::Punctuation, U"'"},
    {' ', Glyph::Punctuation, U" "},
    {'?', Glyph::Punctuation, U"?"},
    {'!', Glyph::Punctuation, U"!"},
    {';', Glyph::Punctuation, U";"},
    {'"', Glyph::Punctuation, U"\""},
    {'0', Glyph::Punctuation, U"0"},
    {'1', Glyph::Punctuation, U"1"},
    {'2', Glyph::Punctuation, U"2"},
    {'3', Glyph::Punctuation, U"3"},
    {'4', Glyph::Punctuation, U"4"},
    {'5', Glyph::Punctuation, U"5"},
    {'6', Glyph::Punctuation, U"6"},
    {'7', Glyph::Punctuation, U"7"},
    {'8', Glyph::Punctuation, U"8"},
    {'9', Glyph::Punctuation, U"9"},
};

// Every sign, mark and independent vowel lies in U+0900..U+097F, so the decoder keeps one as a
// single byte, its place in that block; as UTF-8 it is always three bytes.
using BlockCode = unsigned char;

constexpr BlockCode ToBlockCode(char32_t cp) {
    return static_cast<BlockCode>(cp - 0x900);
}

inline void WriteBlockCode(char* out, BlockCode code) {
    out[0] = static_cast<char>(0xE0);
    out[1] = static_cast<char>(0xA4 | (code >> 6));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
}

inline constexpr BlockCode kCodeAa = ToBlockCode(kSignAa);
inline constexpr BlockCode kCodeI = ToBlockCode(kSignI);
inline constexpr BlockCode kCodeVirama = ToBlockCode(kVirama);
inline constexpr BlockCode kCodeNukta = ToBlockCode(kNukta);
inline constexpr BlockCode kCodeVowelAa = ToBlockCode(U'आ');
inline constexpr BlockCode kCodeVowelIi = ToBlockCode(U'ई');
inline constexpr BlockCode kCodeVowelO = ToBlockCode(U'ओ');
inline constexpr BlockCode kCodeVowelAu = ToBlockCode(U'औ');
inline constexpr BlockCode kCodeVowelCandraO = ToBlockCode(U'ऑ');
inline constexpr char kRephUtf8[] = "\xE0\xA4\xB0\xE0\xA5\x8D"; // र्
inline constexpr char kLetterRaUtf8[] = "\xE0\xA4\xB0";         // र

// A byte's reading, ready to use: one 16-byte look-up gives everything the decoder needs.
struct alignas(16) ByteReading {
    Glyph glyph = Glyph::Unassigned;
    BlockCode code = 0;          // the sign or mark it adds, or the independent vowel
    unsigned char size = 0;      // bytes of `utf8` in use
    std::array<char, 12> utf8{}; // its letters or punctuation as UTF-8 (at most 9 bytes: क्ष)
};

constexpr std::array<ByteReading, 256> MakeByteReadings() {
    std::array<ByteReading, 256> table{};
    for (const ByteGlyph& entry : kByteGlyphs) {
        ByteReading& reading = table[entry.byte];
        reading.glyph = entry.glyph;
        if (entry.sign != 0) {
            reading.code = ToBlockCode(entry.sign);
        } else if (entry.glyph == Glyph::IndependentVowel) {
            reading.code = ToBlockCode(entry.text[0]);
        } else if (entry.glyph == Glyph::Stem) {
            reading.code = kCodeAa; // the stem that completes nothing is ा
        }
        const Utf8Text utf8(entry.text);
        reading.utf8 = utf8.bytes;
        reading.size = static_cast<unsigned char>(utf8.size);
    }
    return table;
}
inline constexpr std::array<ByteReading, 256> kByteReadings = MakeByteReadings();

// ा followed by े ै ॅ is how the font writes ो ौ ॉ; 0 for any other sign.
constexpr BlockCode FoldedAfterAa(BlockCode sign) {
    switch (sign) {
    case ToBlockCode(U'े'):
        return ToBlockCode(U'ो');
    case ToBlockCode(U'ै'):
        return ToBlockCode(U'ौ');
    case ToBlockCode(U'ॅ'):
        return ToBlockCode(U'ॉ');
    default:
        return 0;
    }
}

// An independent vowel with a sign on it that makes another vowel (अ + ा = आ ...).
struct VowelFold {
    BlockCode vowel;
    BlockCode sign;
    BlockCode result;
};
inline constexpr VowelFold kVowelFolds[] = {
    {ToBlockCode(U'अ'), ToBlockCode(U'ा'), ToBlockCode(U'आ')},
    {ToBlockCode(U'आ'), ToBlockCode(U'े'), ToBlockCode(U'ओ')},
    {ToBlockCode(U'आ'), ToBlockCode(U'ै'), ToBlockCode(U'औ')},
    {ToBlockCode(U'आ'), ToBlockCode(U'ॅ'), ToBlockCode(U'ऑ')},
    {ToBlockCode(U'अ'), ToBlockCode(U'ो'), ToBlockCode(U'ओ')},
    {ToBlockCode(U'अ'), ToBlockCode(U'ौ'), ToBlockCode(U'औ')},
    {ToBlockCode(U'ए'), ToBlockCode(U'े'), ToBlockCode(U'ऐ')},
};

// The vowel `vowel` + `sign` make, or 0.
constexpr BlockCode FoldedVowel(BlockCode vowel, BlockCode sign) {
    for (const VowelFold& fold : kVowelFolds) {
        if (fold.vowel == vowel && fold.sign == sign) {
            return fold.result;
        }
    }
    return 0;
}

// How a byte with no glyph is shown: its Windows-1252 character, or U+FFFD for the control
// bytes and the bytes Windows-1252 leaves undefined, which would be invisible.
struct UnassignedByte {
    std::array<char, 4> utf8{};
    unsigned char size = 0;
    bool invisible = false;
};

// Every byte as an unassigned byte is shown (built once, on first use).
const std::array<UnassignedByte, 256>& UnassignedBytes();

// ---------------------------------------------------------------------------------------------
// Unicode -> bytes.

// How the font writes one consonant unit: a letter or one of the ligatures क्ष त्त ज्ञ त्र क्त.
struct UnitGlyphs {
    std::string_view full; // the whole letter
    std::string_view half; // its half form; empty when the font has none (then full + "\")
    bool round = false;    // no stem: the rakar goes under it as '/', not '`'
};

struct ConsonantEntry {
    char32_t letter;
    UnitGlyphs glyphs;
};

inline constexpr ConsonantEntry kConsonants[] = {
    {U'क', {"k", "@", false}},  {U'ख', {"K", "X", false}},  {U'ग', {"ga", "g", false}},
    {U'घ', {"Ga", "G", false}}, {U'ङ', {"^", "", true}},    {U'च', {"ca", "c", false}},
    {U'छ', {"C", "", true}},    {U'ज', {"ja", "j", false}}, {U'झ', {"Ja", "J", false}},
    {U'ञ', {"Wa", "W", false}}, {U'ट', {"T", "", true}},    {U'ठ', {"z", "", true}},
    {U'ड', {"D", "", true}},    {U'ढ', {"Z", "", true}},    {U'ण', {"Na", "N", false}},
    {U'त', {"t", "%", false}},  {U'थ', {"qa", "q", false}}, {U'द', {"d", "", true}},
    {U'ध', {"Qa", "Q", false}}, {U'न', {"na", "n", false}}, {U'प', {"p", "P", false}},
    {U'फ', {"f", "F", false}},  {U'ब', {"ba", "b", false}}, {U'भ', {"Ba", "B", false}},
    {U'म', {"ma", "m", false}}, {U'य', {"ya", "y", false}}, {U'र', {"r", "", true}},
    {U'ल', {"la", "l", false}}, {U'ळ', {"L", "", true}},    {U'व', {"va", "v", false}},
    {U'श', {"Sa", "S", false}}, {U'ष', {"Ya", "Y", false}}, {U'स', {"sa", "s", false}},
    {U'ह', {"h", "", true}},
};

// Two consonants the font draws as one glyph (when neither carries a nukta).
struct LigatureEntry {
    char32_t first;
    char32_t second;
    UnitGlyphs glyphs;
};

inline constexpr LigatureEntry kLigatures[] = {
    {U'क', U'ष', {"xa", "x", false}}, // क्ष
    {U'त', U'त', {"<a", "<", false}}, // त्त
    {U'ज', U'ञ', {"&a", "&", false}}, // ज्ञ
    {U'क', U'त', {">", "", false}},   // क्त
    {U'त', U'र', {"~", "", false}},   // त्र
};

// Every consonant U+0915..U+0939 is in the table except ऩ ऱ ऴ, which never get here because
// the encoder splits off their nukta first.
constexpr std::array<UnitGlyphs, 0x80> MakeConsonantGlyphs() {
    std::array<UnitGlyphs, 0x80> glyphs{};
    for (const ConsonantEntry& entry : kConsonants) {
        glyphs[entry.letter - 0x900] = entry.glyphs;
    }
    return glyphs;
}
inline constexpr std::array<UnitGlyphs, 0x80> kConsonantGlyphs = MakeConsonantGlyphs();

constexpr UnitGlyphs ConsonantGlyphs(char32_t cp) {
    return kConsonantGlyphs[cp - 0x900]; // a consonant, so inside the block
}

constexpr std::optional<UnitGlyphs> LigatureGlyphs(char32_t first, char32_t second) {
    for (const LigatureEntry& entry : kLigatures) {
        if (entry.first == first && entry.second == second) {
            return entry.glyphs;
        }
    }
    return std::nullopt;
}

// A character and the bytes the font writes it with.
struct CharBytes {
    char32_t cp;
    std::string_view bytes;
};

constexpr std::optional<std::string_view> Lookup(std::span<const CharBytes> table, char32_t cp) {
    for (const CharBytes& entry : table) {
        if (entry.cp == cp) {
            return entry.bytes;
        }
    }
    return std::nullopt;
}

// Post-base vowel signs (ि is written in front of its cluster by the encoder).
inline constexpr CharBytes kSigns[] = {
    {U'ा', "a"}, {U'ी', "I"},  {U'ु', "u"},   {U'ू', "U"},    {U'ृ', "R"},      {U'े', "o"},
    {U'ै', "O"},  {U'ो', "ao"}, {U'ौ', "aO"}, {U'ॅ', "\xD1"}, {U'ॉ', "a\xD1"},
};

inline constexpr CharBytes kMarks[] = {{U'ं', "M"}, {U'ँ', "\xD0"}, {U'ः', "H"}};

inline constexpr CharBytes kIndependentVowels[] = {
    {U'अ', "A"},    {U'आ', "Aa"}, {U'इ', "["}, {U'ई', "[-"},  {U'उ', "]"},   {U'ऊ', "}"},
    {U'ऋ', "\xCB"}, {U'ए', "e"},  {U'ऐ', "E"}, {U'ओ', "Aao"}, {U'औ', "AaO"}, {U'ऑ', "Aa\xD1"},
};

// Punctuation and space. The font draws , - % ( ) * / : = from high bytes because the ASCII
// bytes are glyphs; '.' and '।' are both the danda.
inline constexpr CharBytes kPunctuation[] = {
    {U'।', "."},    {U'.', "."},    {U',', "\x82"}, {U'-', "\x96"}, {U'–', "\x96"}, {U'%', "\x89"},
    {U'(', "\xB3"}, {U')', "\xB4"}, {U'*', "\xB5"}, {U'/', "\xC0"}, {U':', "\xC1"}, {U'=', "\xC4"},
    {U'\'', "'"},   {U'?', "?"},    {U'!', "!"},    {U';', ";"},    {U'"', "\""},   {U' ', " "},
};

// A table by place in U+0900..U+097F, so that a look-up is one index; an empty entry is none.
using BlockTable = std::array<std::string_view, 0x80>;

constexpr BlockTable MakeBlockTable(std::span<const CharBytes> table) {
    BlockTable byPlace{};
    for (const CharBytes& entry : table) {
        byPlace[entry.cp - 0x900] = entry.bytes;
    }
    return byPlace;
}
inline constexpr BlockTable kSignBytes = MakeBlockTable(kSigns);
inline constexpr BlockTable kMarkBytes = MakeBlockTable(kMarks);
inline constexpr BlockTable kIndependentVowelBytes = MakeBlockTable(kIndependentVowels);

constexpr std::optional<std::string_view> Lookup(const BlockTable& table, char32_t cp) {
    if (cp < 0x900 || cp >= 0x980 || table[cp - 0x900].empty()) {
        return std::nullopt;
    }
    return table[cp - 0x900];
}

constexpr bool IsVowelSign(char32_t cp) {
    return cp == kSignI || Lookup(kSignBytes, cp).has_value();
}

constexpr bool IsMark(char32_t cp) {
    return Lookup(kMarkBytes, cp).has_value();
}

// The ASCII punctuation by character (the rest, । and –, are looked up in kPunctuation).
constexpr std::array<std::string_view, 0x80> MakeAsciiPunctuation() {
    std::array<std::string_view, 0x80> byChar{};
    for (const CharBytes& entry : kPunctuation) {
        if (entry.cp < 0x80) {
            byChar[entry.cp] = entry.bytes;
        }
    }
    return byChar;
}
inline constexpr std::array<std::string_view, 0x80> kAsciiPunctuation = MakeAsciiPunctuation();

} // namespace ori9::bhasha

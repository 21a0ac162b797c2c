#include "texts/bhasha.h"

#include "texts/cp1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

namespace ori9 {

namespace {

constexpr char32_t kNukta = U'\u093C';
constexpr char32_t kVirama = U'\u094D';
constexpr char32_t kSignAa = U'\u093E';   // ा
constexpr char32_t kSignI = U'\u093F';    // ि, written before its cluster
constexpr char32_t kSignU = U'\u0941';    // ु
constexpr char32_t kSignUu = U'\u0942';   // ू
constexpr char32_t kLetterRa = U'\u0930'; // र
constexpr char32_t kDottedCircle = U'\u25CC';
constexpr char32_t kZwnj = U'\u200C';
constexpr char32_t kZwj = U'\u200D';

bool IsConsonant(char32_t cp) {
    return cp >= U'\u0915' && cp <= U'\u0939';
}

std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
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
    bool whole_in_nfc;
};
constexpr NuktaLetter kNuktaLetters[] = {
    {U'\u0929', U'न', true},  {U'\u0931', U'र', true},  {U'\u0934', U'ळ', true},
    {U'\u0958', U'क', false}, {U'\u0959', U'ख', false}, {U'\u095A', U'ग', false},
    {U'\u095B', U'ज', false}, {U'\u095C', U'ड', false}, {U'\u095D', U'ढ', false},
    {U'\u095E', U'फ', false}, {U'\u095F', U'य', false},
};

// The letter NFC makes of `base` + nukta (ऩ ऱ ऴ), or 0 when it keeps them apart.
char32_t JoinedWithNukta(char32_t base) {
    for (const NuktaLetter& nukta_letter : kNuktaLetters) {
        if (nukta_letter.whole_in_nfc && nukta_letter.base == base) {
            return nukta_letter.letter;
        }
    }
    return 0;
}

// The consonant a nukta letter splits into, by the letter's place in U+0900..U+097F (0 for
// any other character).
constexpr std::array<char32_t, 0x80> MakeNuktaLetterBases() {
    std::array<char32_t, 0x80> bases{};
    for (const NuktaLetter& nukta_letter : kNuktaLetters) {
        bases[nukta_letter.letter - 0x900] = nukta_letter.base;
    }
    return bases;
}
constexpr std::array<char32_t, 0x80> kNuktaLetterBases = MakeNuktaLetterBases();

// Encoder input: every nukta letter split into consonant + nukta (what NFC gives for most of
// them, and the form the syllable reader expects), marks in order, ZWJ and ZWNJ dropped.
// Other characters are left as they are: none of them can be encoded whatever their form,
// except the Greek question mark, which NFC turns into ';'.
//
// One pass. The only combining marks are the nukta (class 7) and the virama (class 9), so a
// run of them in canonical order is its nuktas, then its viramas: a nukta that joins a run goes
// in front of the run's viramas. ZWJ and ZWNJ end a run, although they are dropped.
std::u32string ForEncoding(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size() + 4);
    bool in_run = false;
    std::size_t run_start = 0; // where the run of marks begins in `out`
    std::size_t run_nuktas = 0;
    auto add_mark = [&](char32_t mark) {
        if (!in_run) {
            in_run = true;
            run_start = out.size();
            run_nuktas = 0;
        }
        out += kVirama;
        if (mark == kNukta) {
            out[run_start + run_nuktas++] = kNukta;
        }
    };
    for (const char32_t cp : text) {
        if (cp == kNukta || cp == kVirama) {
            add_mark(cp);
            continue;
        }
        in_run = false;
        if (cp == kZwj || cp == kZwnj) {
            continue;
        }
        const char32_t base = cp >= 0x900 && cp < 0x980 ? kNuktaLetterBases[cp - 0x900] : 0;
        if (base != 0) {
            out += base;
            add_mark(kNukta);
        } else if (cp == U'\u037E') {
            out += U';';
        } else {
            out += cp;
        }
    }
    return out;
}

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
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

// Everything the decoder writes is a Unicode scalar value in the Basic Multilingual Plane.
std::size_t WriteUtf8(char* out, char32_t cp) {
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
// Decoding.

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

// What each single byte draws. The multi-byte vowels are read by Decoder::ReadLongVowel.
struct ByteGlyph {
    unsigned char byte;
    Glyph glyph;
    std::u32string_view text;
    char32_t sign = 0;
};

constexpr ByteGlyph kByteGlyphs[] = {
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

void WriteBlockCode(char* out, BlockCode code) {
    out[0] = static_cast<char>(0xE0);
    out[1] = static_cast<char>(0xA4 | (code >> 6));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
}

constexpr BlockCode kCodeAa = ToBlockCode(kSignAa);
constexpr BlockCode kCodeI = ToBlockCode(kSignI);
constexpr BlockCode kCodeVirama = ToBlockCode(kVirama);
constexpr BlockCode kCodeNukta = ToBlockCode(kNukta);
constexpr BlockCode kCodeVowelAa = ToBlockCode(U'आ');
constexpr BlockCode kCodeVowelIi = ToBlockCode(U'ई');
constexpr BlockCode kCodeVowelO = ToBlockCode(U'ओ');
constexpr BlockCode kCodeVowelAu = ToBlockCode(U'औ');
constexpr BlockCode kCodeVowelCandraO = ToBlockCode(U'ऑ');
constexpr char kRephUtf8[] = "\xE0\xA4\xB0\xE0\xA5\x8D"; // र्
constexpr char kLetterRaUtf8[] = "\xE0\xA4\xB0";         // र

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
constexpr std::array<ByteReading, 256> kByteReadings = MakeByteReadings();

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
constexpr VowelFold kVowelFolds[] = {
    {ToBlockCode(U'अ'), ToBlockCode(U'ा'), ToBlockCode(U'आ')},
    {ToBlockCode(U'आ'), ToBlockCode(U'े'), ToBlockCode(U'ओ')},
    {ToBlockCode(U'आ'), ToBlockCode(U'ै'), ToBlockCode(U'औ')},
    {ToBlockCode(U'आ'), ToBlockCode(U'ॅ'), ToBlockCode(U'ऑ')},
    {ToBlockCode(U'अ'), ToBlockCode(U'ो'), ToBlockCode(U'ओ')},
    {ToBlockCode(U'अ'), ToBlockCode(U'ौ'), ToBlockCode(U'औ')},
    {ToBlockCode(U'ए'), ToBlockCode(U'े'), ToBlockCode(U'ऐ')},
};

// The vowel `vowel` + `sign` make, or 0.
BlockCode FoldedVowel(BlockCode vowel, BlockCode sign) {
    for (const VowelFold& fold : kVowelFolds) {
        if (fold.vowel == vowel && fold.sign == sign) {
            return fold.result;
        }
    }
    return 0;
}

// The signs or the marks of one syllable, in byte order, kept as the UTF-8 they will be
// written as (three bytes each), so that writing them is one fixed-size copy. Real syllables
// have one or two; any beyond the room go to a string the decoder keeps, which only garbled
// bytes ever need.
class CodeRun {
  public:
    explicit CodeRun(std::string& overflow) : overflow_(overflow) {}

    std::size_t bytes() const { return bytes_; }
    bool empty() const { return bytes_ == 0; }
    BlockCode front() const {
        return static_cast<BlockCode>(((room_[1] & 0x03) << 6) | (room_[2] & 0x3F));
    }

    void Add(BlockCode code) {
        if (bytes_ < kRoom) {
            WriteBlockCode(room_.data() + bytes_, code);
        } else {
            char utf8[3];
            WriteBlockCode(utf8, code);
            overflow_.append(utf8, 3);
        }
        bytes_ += 3;
    }
    void ReplaceLast(BlockCode code) {
        WriteBlockCode(bytes_ <= kRoom ? room_.data() + bytes_ - 3
                                       : overflow_.data() + overflow_.size() - 3,
                       code);
    }
    // Writes the codes from the `first` on to `out`, which has room for 3 * size() + kRoom
    // bytes, and returns how many bytes that took.
    std::size_t WriteFrom(std::size_t first, char* out) const {
        if (bytes_ <= kRoom && first == 0) {
            std::memcpy(out, room_.data(), kRoom);
            return bytes_;
        }
        const std::size_t skip = 3 * first;
        const std::size_t in_room = std::min(bytes_, kRoom);
        std::size_t written = 0;
        if (skip < in_room) {
            std::memcpy(out, room_.data() + skip, in_room - skip);
            written = in_room - skip;
        }
        if (bytes_ > kRoom) {
            const std::size_t overflow_skip = skip > kRoom ? skip - kRoom : 0;
            std::memcpy(out + written, overflow_.data() + overflow_skip,
                        overflow_.size() - overflow_skip);
            written += overflow_.size() - overflow_skip;
        }
        return written;
    }
    void Clear() {
        if (bytes_ > kRoom) {
            overflow_.clear();
        }
        bytes_ = 0;
    }

    static constexpr std::size_t kRoom = 24; // bytes: eight codes

  private:
    std::array<char, kRoom> room_{};
    std::size_t bytes_ = 0;
    std::string& overflow_;
};

// How a byte with no glyph is shown: its Windows-1252 character, or U+FFFD for the control
// bytes and the bytes Windows-1252 leaves undefined, which would be invisible.
struct UnassignedByte {
    std::array<char, 4> utf8{};
    unsigned char size = 0;
    bool invisible = false;
};

const std::array<UnassignedByte, 256>& UnassignedBytes() {
    static const std::array<UnassignedByte, 256> table = [] {
        std::array<UnassignedByte, 256> bytes{};
        for (std::size_t byte = 0; byte < 256; ++byte) {
            const char32_t cp = Cp1252CodePoint(static_cast<unsigned char>(byte));
            bytes[byte].invisible = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
            bytes[byte].size = static_cast<unsigned char>(
                WriteUtf8(bytes[byte].utf8.data(), bytes[byte].invisible ? U'\uFFFD' : cp));
        }
        return bytes;
    }();
    return table;
}

// What the decoder is in the middle of, between two bytes.
enum class State : unsigned char {
    Nothing,       // no syllable open
    WaitingI,      // no syllable open, and a ि waits for its cluster
    Vowel,         // an independent vowel
    Consonant,     // a consonant syllable
    HalfConsonant, // a consonant syllable whose last consonant is still a bare half form
};
constexpr std::size_t kStates = 5;

// What a byte does in each state; see Decoder::Run.
enum class Step : unsigned char {
    // with a syllable open
    Conjunct,     // a letter after a half form: the conjunct goes on
    Stem,         // the stem after a half form: completes it, or is ा when signs came first
    AddSign,      // a vowel sign (the stem is ा)
    CompleteHalf, // a vowel sign on a bare half form
    AddMark,
    AddNukta,
    MakeHalf, // the virama
    AddRakar,
    AddReph,
    EndSyllable,  // anything else: the open syllable is written, and the byte read again
    EndThenStart, // the same, for the two commonest bytes after a syllable: a letter,
    EndThenCopy,  // and punctuation or a space, taken at once
    // with nothing open
    StartConsonant,
    DangleI, // anything but a letter after a waiting ि: the ि is written on a dotted circle
    WaitForI,
    StartVowel,
    CopyPunctuation,
    CopyUnassigned,
    StrayReph,
    Stray, // a sign, mark, nukta, virama or rakar with no letter
};

constexpr Step StepFor(State state, Glyph glyph) {
    const bool letter = glyph == Glyph::HalfConsonant || glyph == Glyph::FullConsonant ||
                        glyph == Glyph::ConsonantAndSign;
    switch (state) {
    case State::Nothing:
        switch (glyph) {
        case Glyph::PreBaseI:
            return Step::WaitForI;
        case Glyph::IndependentVowel:
            return Step::StartVowel;
        case Glyph::Punctuation:
            return Step::CopyPunctuation;
        case Glyph::Unassigned:
            return Step::CopyUnassigned;
        case Glyph::Reph:
            return Step::StrayReph;
        default:
            return letter ? Step::StartConsonant : Step::Stray;
        }
    case State::WaitingI:
        return letter ? Step::StartConsonant : Step::DangleI;
    case State::Vowel:
        switch (glyph) {
        case Glyph::Stem:
        case Glyph::VowelSign:
            return Step::AddSign;
        case Glyph::Mark:
            return Step::AddMark;
        case Glyph::Punctuation:
            return Step::EndThenCopy;
        default:
            return letter ? Step::EndThenStart : Step::EndSyllable;
        }
    case State::Consonant:
    case State::HalfConsonant:
        break;
    }
    const bool half = state == State::HalfConsonant;
    switch (glyph) {
    case Glyph::Stem:
        return half ? Step::Stem : Step::AddSign;
    case Glyph::VowelSign:
        return half ? Step::CompleteHalf : Step::AddSign;
    case Glyph::Mark:
        return Step::AddMark;
    case Glyph::Nukta:
        return Step::AddNukta;
    case Glyph::Virama:
        return Step::MakeHalf;
    case Glyph::Rakar:
        return Step::AddRakar;
    case Glyph::Reph:
        return Step::AddReph;
    case Glyph::Punctuation:
        return Step::EndThenCopy;
    default:
        if (letter) {
            return half ? Step::Conjunct : Step::EndThenStart;
        }
        return Step::EndSyllable;
    }
}

// The step of every byte in every state: reading a byte is one look-up and one jump.
constexpr std::array<std::array<Step, 256>, kStates> MakeSteps() {
    std::array<std::array<Step, 256>, kStates> steps{};
    for (std::size_t state = 0; state < kStates; ++state) {
        for (std::size_t byte = 0; byte < 256; ++byte) {
            steps[state][byte] = StepFor(static_cast<State>(state), kByteReadings[byte].glyph);
        }
    }
    return steps;
}
constexpr std::array<std::array<Step, 256>, kStates> kSteps = MakeSteps();

// Reads the bytes left to right, one syllable at a time, and writes UTF-8 in NFC as it goes, so
// any input decodes in linear time. A consonant syllable's letters go straight to the output;
// its signs and marks wait until the syllable ends, because a later byte can still add a letter
// (a conjunct), a nukta or a reph (र् in front of the cluster, moved in once at the end).
// Lives only for one call, so the codec keeps no state between calls. Warnings are written only
// when the caller gave somewhere to put them.
//
// The loop keeps its state in local variables and writes through a plain pointer; everything
// rare (stray signs, unassigned bytes, warnings, growing the output) is a separate function.
class Decoder {
  public:
    Decoder(std::string_view bytes, std::vector<std::string>* warnings)
        : bytes_(bytes), warnings_(warnings) {}

    std::string Run() {
        const char* const in = bytes_.data();
        const std::size_t length = bytes_.size();
        // A step writes at most 12 bytes at once (a virama and a half ligature); 32 more let a
        // letter's copy always move 12. Ending a syllable makes its own room, as its signs and
        // marks can be any number.
        constexpr std::size_t kRoomPerStep = 12 + 32;
        char* out = Grow(3 * length + kRoomPerStep);
        std::size_t room_end = text_.size();
        std::size_t size = 0;
        std::size_t pos = 0;

        State state = State::Nothing;
        std::size_t cluster_at = 0; // where the consonant syllable's letters begin in `out`
        bool pre_i = false;         // a ि was written in front of it
        bool reph = false;
        BlockCode vowel = 0;          // the independent vowel syllable's vowel
        bool last_sign_is_aa = false; // the last sign is a ा that no fold has taken yet
        CodeRun signs(spilled_signs_);
        CodeRun marks(spilled_marks_);

        // Signs fold in pairs left to right (ा + े = ो), as they arrive.
        auto add_sign = [&](BlockCode sign) __attribute__((always_inline)) {
            if (last_sign_is_aa) {
                if (const BlockCode folded = FoldedAfterAa(sign); folded != 0) {
                    signs.ReplaceLast(folded);
                    last_sign_is_aa = false;
                    return;
                }
            }
            signs.Add(sign);
            last_sign_is_aa = sign == kCodeAa;
        };
        // After a letter: most letters are a half form and the stem, so take the stem now, as
        // Step::Stem would, to save a step.
        auto after_letter = [&](const ByteReading& reading) __attribute__((always_inline)) {
            if (reading.glyph == Glyph::HalfConsonant) {
                state = State::HalfConsonant;
                if (signs.empty() && pos + 1 < length && in[pos + 1] == 'a') {
                    state = State::Consonant;
                    ++pos;
                }
            } else {
                state = State::Consonant;
                if (reading.glyph == Glyph::ConsonantAndSign) {
                    add_sign(reading.code);
                }
            }
            ++pos;
        };
        // Writes the open syllable in Unicode's logical order. What follows a syllable always
        // starts with a starter, so it is in NFC.
        // (Room: the reph, a virama and a ि, the signs and marks and the spare bytes their
        // fixed-size copies move, and a step's room after them.)
        auto end_syllable = [&]() __attribute__((always_inline)) {
            const std::size_t needed =
                12 + signs.bytes() + marks.bytes() + 2 * CodeRun::kRoom + kRoomPerStep;
            if (room_end - size < needed) {
                out = Grow(size + needed);
                room_end = text_.size();
            }
            if (state == State::Vowel) {
                BlockCode first = vowel;
                std::size_t first_sign = 0;
                if (!signs.empty()) {
                    if (const BlockCode folded = FoldedVowel(vowel, signs.front()); folded != 0) {
                        first = folded;
                        first_sign = 1;
                    }
                }
                WriteBlockCode(out + size, first);
                size += 3;
                size += signs.WriteFrom(first_sign, out + size);
            } else {
                if (reph) {
                    std::memmove(out + cluster_at + 6, out + cluster_at, size - cluster_at);
                    std::memcpy(out + cluster_at, kRephUtf8, 6);
                    size += 6;
                }
                // A sign or mark typed on a bare half form completes it (lenient reading).
                if (state == State::HalfConsonant && signs.empty() && marks.empty() && !pre_i) {
                    WriteBlockCode(out + size, kCodeVirama);
                    size += 3;
                }
                if (pre_i) {
                    WriteBlockCode(out + size, kCodeI);
                    size += 3;
                }
                size += signs.WriteFrom(0, out + size);
            }
            size += marks.WriteFrom(0, out + size);
            state = State::Nothing;
            signs.Clear();
            marks.Clear();
            last_sign_is_aa = false;
        };

        while (pos < length) {
            if (room_end - size < kRoomPerStep) {
                out = Grow(size + kRoomPerStep);
                room_end = text_.size();
            }
            const auto byte = static_cast<unsigned char>(in[pos]);
            const ByteReading& reading = kByteReadings[byte];
            switch (kSteps[static_cast<std::size_t>(state)][byte]) {
            case Step::Conjunct:
                WriteBlockCode(out + size, kCodeVirama);
                std::memcpy(out + size + 3, reading.utf8.data(), reading.utf8.size());
                size += 3 + reading.size;
                after_letter(reading);
                break;
            case Step::Stem:
                if (signs.empty()) {
                    state = State::Consonant; // the stem completes the half form
                } else {
                    add_sign(kCodeAa);
                }
                ++pos;
                break;
            case Step::CompleteHalf:
                state = State::Consonant;
                add_sign(reading.code);
                ++pos;
                break;
            case Step::AddSign:
                add_sign(reading.code);
                ++pos;
                break;
            case Step::AddMark:
                marks.Add(reading.code);
                ++pos;
                break;
            case Step::AddNukta: {
                // On the last consonant, wherever it was typed in the syllable. न र ळ and the
                // nukta are one character in NFC (ऩ ऱ ऴ), the next code point up.
                char* const last = out + size - 3;
                if (last[1] == '\xA4' &&
                    (last[2] == '\xA8' || last[2] == '\xB0' || last[2] == '\xB3')) {
                    last[2] = static_cast<char>(last[2] + 1);
                } else {
                    WriteBlockCode(out + size, kCodeNukta);
                    size += 3;
                }
                ++pos;
                break;
            }
            case Step::MakeHalf:
                state = State::HalfConsonant;
                ++pos;
                break;
            case Step::AddRakar:
                WriteBlockCode(out + size, kCodeVirama);
                std::memcpy(out + size + 3, kLetterRaUtf8, 3);
                size += 6;
                ++pos;
                break;
            case Step::AddReph:
                reph = true;
                ++pos;
                break;
            case Step::EndSyllable:
                end_syllable(); // and read the byte again with nothing open
                break;
            case Step::EndThenStart:
                end_syllable();
                [[fallthrough]];
            case Step::StartConsonant:
                pre_i = state == State::WaitingI;
                reph = false;
                cluster_at = size;
                std::memcpy(out + size, reading.utf8.data(), reading.utf8.size());
                size += reading.size;
                after_letter(reading);
                break;
            case Step::DangleI:
                size = DanglingI(out, size);
                state = State::Nothing; // and read the byte again
                break;
            case Step::WaitForI:
                state = State::WaitingI;
                pending_i_at_ = pos++;
                break;
            case Step::StartVowel:
                state = State::Vowel;
                vowel = reading.code;
                pos += ReadLongVowel(pos, vowel);
                break;
            case Step::EndThenCopy:
                end_syllable();
                [[fallthrough]];
            case Step::CopyPunctuation:
                std::memcpy(out + size, reading.utf8.data(), reading.utf8.size());
                size += reading.size;
                ++pos;
                break;
            case Step::CopyUnassigned:
                size = CopyUnassigned(out, size, pos);
                ++pos;
                break;
            case Step::StrayReph:
                size = Put(out, size, U'-');
                Warn(pos++, {"reph '-' has no letter before it; shown as '-'"});
                break;
            case Step::Stray:
                size = Stray(out, size, pos, reading);
                ++pos;
                break;
            }
        }
        if (state == State::WaitingI) {
            size = DanglingI(out, size);
        } else if (state != State::Nothing) {
            end_syllable();
        }
        text_.resize(size);
        return std::move(text_);
    }

  private:
    // Makes the output at least `size` bytes long (at least twice as long as it was, so that
    // growing stays linear) and returns where it now is.
    char* Grow(std::size_t size) {
        text_.resize(std::max(size, 2 * text_.size()));
        return text_.data();
    }

    // The vowels the font writes with more than one byte, trying the longest spelling first
    // (AaO before Aa before A): sets `vowel` and returns how many bytes it took.
    std::size_t ReadLongVowel(std::size_t pos, BlockCode& vowel) const {
        auto next = [&](std::size_t ahead) {
            return pos + ahead < bytes_.size() ? static_cast<unsigned char>(bytes_[pos + ahead])
                                               : 0;
        };
        const unsigned char byte = next(0);
        if (byte == 'A' && next(1) == 'a') {
            switch (next(2)) {
            case 'O':
                vowel = kCodeVowelAu;
                return 3;
            case 'o':
                vowel = kCodeVowelO;
                return 3;
            case 0xD1:
                vowel = kCodeVowelCandraO;
                return 3;
            default:
                vowel = kCodeVowelAa;
                return 2;
            }
        }
        if (byte == '[' && next(1) == '-') {
            vowel = kCodeVowelIi; // इ + curl; the '-' is no reph
            return 2;
        }
        return 1;
    }

    // Writes one character at `size`, keeping NFC across the characters written this way one
    // after another (the only place a nukta or virama can follow another mark): a nukta after
    // viramas of the same run goes in front of them, and the first nukta after न र ळ joins the
    // letter. Anything else written since forgets what came before, as the syllables written
    // in between start with a starter. Returns the new size.
    std::size_t Put(char* out, std::size_t size, char32_t cp) {
        if (put_end_ != size) {
            starter_ = 0;
            viramas_ = 0;
        }
        if (cp == kNukta) {
            if (const char32_t joined = JoinedWithNukta(starter_); joined != 0) {
                // न र ळ and the nukta after them are one character; all three take three bytes.
                starter_ = joined;
                WriteUtf8(out + starter_at_, joined);
            } else {
                size += WriteUtf8(out + size, kNukta);
                if (viramas_ > 0) { // swap the new nukta with the first virama of the run
                    WriteUtf8(out + size - 3 * (viramas_ + 1), kNukta);
                    WriteUtf8(out + size - 3, kVirama);
                }
            }
        } else if (cp == kVirama) {
            size += WriteUtf8(out + size, kVirama);
            ++viramas_;
        } else {
            starter_ = cp;
            starter_at_ = size;
            viramas_ = 0;
            size += WriteUtf8(out + size, cp);
        }
        put_end_ = size;
        return size;
    }

    // A ि whose cluster never came: on a dotted circle, so it cannot join the letter before it.
    std::size_t DanglingI(char* out, std::size_t size) {
        size = Put(out, size, kDottedCircle);
        size = Put(out, size, kSignI);
        Warn(pending_i_at_, {"vowel sign 'i' has no letter after it"});
        return size;
    }

    // A sign or mark with no letter to sit on: kept where it was, and reported.
    std::size_t Stray(char* out, std::size_t size, std::size_t pos, const ByteReading& reading) {
        switch (reading.glyph) {
        case Glyph::Stem:
            size = Put(out, size, kSignAa);
            break;
        case Glyph::Nukta:
            size = Put(out, size, kNukta);
            break;
        case Glyph::Virama:
            size = Put(out, size, kVirama);
            break;
        case Glyph::Rakar:
            size = Put(out, size, kVirama);
            size = Put(out, size, kLetterRa);
            break;
        default: // a vowel sign or a mark
            size = Put(out, size, static_cast<char32_t>(0x900 + reading.code));
            break;
        }
        if (warnings_) {
            char shown[4];
            const auto byte = static_cast<unsigned char>(bytes_[pos]);
            Warn(pos, {"'", std::string_view(shown, WriteUtf8(shown, Cp1252CodePoint(byte))),
                       "' has no letter to sit on"});
        }
        return size;
    }

    // A byte with no glyph, shown as its Windows-1252 character. It is a starter that no nukta
    // joins, so Put need not remember it.
    std::size_t CopyUnassigned(char* out, std::size_t size, std::size_t pos) {
        const auto byte = static_cast<unsigned char>(bytes_[pos]);
        const UnassignedByte& shown = UnassignedBytes()[byte];
        std::memcpy(out + size, shown.utf8.data(), shown.utf8.size());
        if (warnings_) {
            static constexpr char kHexDigits[] = "0123456789ABCDEF";
            const char hex[2] = {kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
            Warn(pos, {"byte 0x", std::string_view(hex, 2), " has no Bhasha glyph; shown as ",
                       shown.invisible ? std::string_view("U+FFFD")
                                       : std::string_view(shown.utf8.data(), shown.size)});
        }
        return size + shown.size;
    }

    // "offset N: " and the pieces, put together on the stack and stored with one allocation:
    // garbled bytes can raise a warning for nearly every byte.
    void Warn(std::size_t offset, std::initializer_list<std::string_view> pieces) {
        if (!warnings_) {
            return;
        }
        char digits[20];
        char* const digits_end = digits + sizeof digits;
        char* first_digit = digits_end;
        do {
            *--first_digit = static_cast<char>('0' + offset % 10);
            offset /= 10;
        } while (offset != 0);
        char line[160]; // every warning is far shorter
        std::size_t size = 0;
        auto add = [&](const char* text, std::size_t length) {
            length = std::min(length, sizeof line - size);
            std::memcpy(line + size, text, length);
            size += length;
        };
        add("offset ", 7);
        add(first_digit, static_cast<std::size_t>(digits_end - first_digit));
        add(": ", 2);
        for (const std::string_view piece : pieces) {
            add(piece.data(), piece.size());
        }
        warnings_->emplace_back(line, size);
    }

    std::string_view bytes_;
    std::vector<std::string>* warnings_; // null when the caller wants none
    std::string text_;                   // the output and the room to write more
    std::string spilled_signs_;          // signs and marks beyond a CodeRun's room
    std::string spilled_marks_;
    std::size_t pending_i_at_ = 0; // where the waiting ि was read
    // What Put wrote last: the last starter, where it is, the viramas after it, and where
    // Put stopped (anything else written since makes the rest void).
    char32_t starter_ = 0;
    std::size_t starter_at_ = 0;
    std::size_t viramas_ = 0;
    std::size_t put_end_ = static_cast<std::size_t>(-1);
};

// ---------------------------------------------------------------------------------------------
// Encoding.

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

constexpr ConsonantEntry kConsonants[] = {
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

constexpr LigatureEntry kLigatures[] = {
    {U'क', U'ष', {"xa", "x", false}}, // क्ष
    {U'त', U'त', {"<a", "<", false}}, // त्त
    {U'ज', U'ञ', {"&a", "&", false}}, // ज्ञ
    {U'क', U'त', {">", "", false}},   // क्त
    {U'त', U'र', {"~", "", false}},   // त्र
};

// Every consonant U+0915..U+0939 is in the table except ऩ ऱ ऴ, which never get here because
// ForEncoding splits off their nukta.
constexpr std::array<UnitGlyphs, 0x80> MakeConsonantGlyphs() {
    std::array<UnitGlyphs, 0x80> glyphs{};
    for (const ConsonantEntry& entry : kConsonants) {
        glyphs[entry.letter - 0x900] = entry.glyphs;
    }
    return glyphs;
}
constexpr std::array<UnitGlyphs, 0x80> kConsonantGlyphs = MakeConsonantGlyphs();

UnitGlyphs ConsonantGlyphs(char32_t cp) {
    return kConsonantGlyphs[cp - 0x900]; // a consonant, so inside the block
}

std::optional<UnitGlyphs> LigatureGlyphs(char32_t first, char32_t second) {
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

std::optional<std::string_view> Lookup(std::span<const CharBytes> table, char32_t cp) {
    for (const CharBytes& entry : table) {
        if (entry.cp == cp) {
            return entry.bytes;
        }
    }
    return std::nullopt;
}

// Post-base vowel signs (ि is written in front, see EncodeSyllable).
constexpr CharBytes kSigns[] = {
    {U'ा', "a"}, {U'ी', "I"},  {U'ु', "u"},   {U'ू', "U"},    {U'ृ', "R"},      {U'े', "o"},
    {U'ै', "O"},  {U'ो', "ao"}, {U'ौ', "aO"}, {U'ॅ', "\xD1"}, {U'ॉ', "a\xD1"},
};

constexpr CharBytes kMarks[] = {{U'ं', "M"}, {U'ँ', "\xD0"}, {U'ः', "H"}};

constexpr CharBytes kIndependentVowels[] = {
    {U'अ', "A"},    {U'आ', "Aa"}, {U'इ', "["}, {U'ई', "[-"},  {U'उ', "]"},   {U'ऊ', "}"},
    {U'ऋ', "\xCB"}, {U'ए', "e"},  {U'ऐ', "E"}, {U'ओ', "Aao"}, {U'औ', "AaO"}, {U'ऑ', "Aa\xD1"},
};

// Punctuation and space. The font draws , - % ( ) * / : = from high bytes because the ASCII
// bytes are glyphs; '.' and '।' are both the danda.
constexpr CharBytes kPunctuation[] = {
    {U'।', "."},    {U'.', "."},    {U',', "\x82"}, {U'-', "\x96"}, {U'–', "\x96"}, {U'%', "\x89"},
    {U'(', "\xB3"}, {U')', "\xB4"}, {U'*', "\xB5"}, {U'/', "\xC0"}, {U':', "\xC1"}, {U'=', "\xC4"},
    {U'\'', "'"},   {U'?', "?"},    {U'!', "!"},    {U';', ";"},    {U'"', "\""},   {U' ', " "},
};

// A table by place in U+0900..U+097F, so that a look-up is one index; an empty entry is none.
using BlockTable = std::array<std::string_view, 0x80>;

constexpr BlockTable MakeBlockTable(std::span<const CharBytes> table) {
    BlockTable by_place{};
    for (const CharBytes& entry : table) {
        by_place[entry.cp - 0x900] = entry.bytes;
    }
    return by_place;
}
constexpr BlockTable kSignBytes = MakeBlockTable(kSigns);
constexpr BlockTable kMarkBytes = MakeBlockTable(kMarks);
constexpr BlockTable kIndependentVowelBytes = MakeBlockTable(kIndependentVowels);

std::optional<std::string_view> Lookup(const BlockTable& table, char32_t cp) {
    if (cp < 0x900 || cp >= 0x980 || table[cp - 0x900].empty()) {
        return std::nullopt;
    }
    return table[cp - 0x900];
}

bool IsVowelSign(char32_t cp) {
    return cp == kSignI || Lookup(kSignBytes, cp).has_value();
}

bool IsMark(char32_t cp) {
    return Lookup(kMarkBytes, cp).has_value();
}

// The ASCII punctuation by character (the rest, । and –, are looked up in kPunctuation).
constexpr std::array<std::string_view, 0x80> MakeAsciiPunctuation() {
    std::array<std::string_view, 0x80> by_char{};
    for (const CharBytes& entry : kPunctuation) {
        if (entry.cp < 0x80) {
            by_char[entry.cp] = entry.bytes;
        }
    }
    return by_char;
}
constexpr std::array<std::string_view, 0x80> kAsciiPunctuation = MakeAsciiPunctuation();

// A character that no place in any text can encode: outside the Devanagari block, and no
// digit, punctuation or joiner. The encoder stops at the first one of these at the latest.
bool NeverEncoded(char32_t cp) {
    if (cp < 0x80) {
        return !(cp >= U'0' && cp <= U'9') && kAsciiPunctuation[cp].empty();
    }
    return (cp < 0x900 || cp >= 0x980) && cp != U'–' && cp != kZwj && cp != kZwnj &&
           cp != U'\u037E';
}

// Digits (Devanagari digits become ASCII), punctuation and space.
std::optional<std::string_view> OtherBytes(char32_t cp) {
    static constexpr std::string_view kAsciiDigits = "0123456789";
    if (cp >= U'0' && cp <= U'9') {
        return kAsciiDigits.substr(cp - U'0', 1);
    }
    if (cp >= U'०' && cp <= U'९') {
        return kAsciiDigits.substr(cp - U'०', 1);
    }
    if (cp < 0x80) {
        if (kAsciiPunctuation[cp].empty()) {
            return std::nullopt;
        }
        return kAsciiPunctuation[cp];
    }
    return Lookup(kPunctuation, cp);
}

std::string CannotEncode(char32_t cp) {
    std::string text = "cannot encode ";
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    if (!control) {
        text += '\'';
        AppendUtf8(text, cp);
        text += "' ";
    }
    return text + "(U+" + Hex(static_cast<unsigned>(cp), 4) + ") in the Bhasha font";
}

struct Letter {
    char32_t cp;
    bool nukta;
};

struct Unit {
    UnitGlyphs glyphs;
    bool nukta;
    bool plain_ra; // र with no nukta: may become a rakar, or रु रू
};

// The lists EncodeSyllable fills, kept for the whole text so that a syllable allocates nothing.
struct SyllableLists {
    std::vector<Letter> cluster;
    std::vector<Unit> units;
};

// Encodes the syllable that starts with the consonant at text[pos] and moves pos past it:
// a cluster C [nukta] { virama C [nukta] }, then (unless it ends in a virama) at most one vowel
// sign and any ं ँ ः.
void EncodeSyllable(std::u32string_view text, std::size_t& pos, std::string& out,
                    SyllableLists& lists) {
    std::vector<Letter>& cluster = lists.cluster;
    cluster.clear();
    bool dead = false;
    while (true) {
        Letter letter{text[pos++], false};
        if (pos < text.size() && text[pos] == kNukta) {
            letter.nukta = true;
            ++pos;
        }
        cluster.push_back(letter);
        if (pos < text.size() && text[pos] == kVirama) {
            ++pos;
            if (pos < text.size() && IsConsonant(text[pos])) {
                continue; // the conjunct goes on
            }
            dead = true;
        }
        break;
    }
    char32_t sign = 0;
    std::size_t marks_from = pos; // the marks are text[marks_from, marks_to)
    // Nothing attaches to a dead consonant: the font could only show क्ं as कं, so a sign or mark
    // after a virama is left to fail as a character on its own.
    if (!dead) {
        if (pos < text.size() && IsVowelSign(text[pos])) {
            sign = text[pos++];
        }
        marks_from = pos;
        while (pos < text.size() && IsMark(text[pos])) {
            ++pos;
        }
    }
    const std::size_t marks_to = pos;

    // A र at the head of a conjunct is the reph, written after the syllable.
    const bool reph = cluster.size() >= 2 && cluster[0].cp == kLetterRa && !cluster[0].nukta;
    std::vector<Unit>& units = lists.units;
    units.clear();
    for (std::size_t i = reph ? 1 : 0; i < cluster.size(); ++i) {
        const Letter& letter = cluster[i];
        if (i + 1 < cluster.size() && !letter.nukta && !cluster[i + 1].nukta) {
            if (auto ligature = LigatureGlyphs(letter.cp, cluster[i + 1].cp)) {
                units.push_back({*ligature, false, false});
                ++i;
                continue;
            }
        }
        units.push_back(
            {ConsonantGlyphs(letter.cp), letter.nukta, letter.cp == kLetterRa && !letter.nukta});
    }
    // A र at the foot of a conjunct is the rakar stroke under the letter before it.
    const bool rakar = units.size() >= 2 && units.back().plain_ra && !dead;
    if (rakar) {
        units.pop_back();
    }

    if (sign == kSignI) {
        out += 'i';
        sign = 0;
    }
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        const Unit& unit = units[i];
        if (unit.glyphs.half.empty()) {
            out += unit.glyphs.full;
            out += '\\';
        } else {
            out += unit.glyphs.half;
        }
        if (unit.nukta) {
            out += ',';
        }
    }
    const Unit& last = units.back();
    if (last.plain_ra && units.size() == 1 && (sign == kSignU || sign == kSignUu)) {
        out += sign == kSignU ? "\xC9" : "\xCA"; // the रु and रू ligatures
        sign = 0;
    } else {
        if (dead && !last.glyphs.half.empty()) {
            out += last.glyphs.half;
        } else {
            out += last.glyphs.full;
            if (dead) {
                out += '\\';
            }
        }
        if (last.nukta) {
            out += ','; // after the stem: ja, = ज़
        }
    }
    if (rakar) {
        out += last.glyphs.round ? '/' : '`';
    }
    if (sign != 0) {
        out += *Lookup(kSignBytes, sign);
    }
    if (reph) {
        out += '-'; // after the vowel sign, before ं ँ ः
    }
    for (std::size_t i = marks_from; i < marks_to; ++i) {
        out += *Lookup(kMarkBytes, text[i]);
    }
}

} // namespace

BhashaDecoded DecodeBhashaWithWarnings(std::string_view bytes) {
    BhashaDecoded decoded;
    decoded.unicode = Decoder(bytes, &decoded.warnings).Run();
    return decoded;
}

std::string DecodeBhasha(std::string_view bytes) {
    return Decoder(bytes, nullptr).Run();
}

BhashaEncoded EncodeBhasha(std::string_view utf8) {
    std::u32string decoded;
    // Enough for a line; most input that fails does so within it, and need not pay for more.
    decoded.reserve(std::min<std::size_t>(utf8.size(), 256));
    // Encoding stops at the first character that can never be encoded, if not before, so the
    // text is kept only up to there; the rest is still read, as malformed UTF-8 anywhere is
    // the error to report.
    bool keep = true;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (!keep && static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const std::optional<char32_t> cp = NextUtf8CodePoint(utf8, pos);
        if (!cp) {
            return {"", "malformed UTF-8 at byte " + std::to_string(start)};
        }
        if (keep) {
            decoded += *cp;
            keep = !NeverEncoded(*cp);
        }
    }
    const std::u32string text = ForEncoding(decoded);

    BhashaEncoded result;
    result.bytes.reserve(text.size() + 16);
    SyllableLists lists;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = text[pos];
        if (IsConsonant(cp)) {
            EncodeSyllable(text, pos, result.bytes, lists);
        } else if (const auto vowel = Lookup(kIndependentVowelBytes, cp)) {
            result.bytes += *vowel;
            ++pos;
            while (pos < text.size() && IsMark(text[pos])) {
                result.bytes += *Lookup(kMarkBytes, text[pos++]);
            }
        } else if (const auto other = OtherBytes(cp)) {
            result.bytes += *other;
            ++pos;
        } else {
            return {"", CannotEncode(cp)};
        }
    }
    return result;
}

} // namespace ori9

#include "texts/bhasha.h"

#include "texts/cp1252.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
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

bool IsCombiningMark(char32_t cp) {
    return cp == kNukta || cp == kVirama; // every other character this codec handles is a starter
}

// Sorts each run of combining marks by combining class, keeping equal classes in order. The
// only marks are the nukta and the virama, so a sorted run is its nuktas, then its viramas:
// counting them keeps a long run linear.
void PutMarksInCanonicalOrder(std::u32string& text) {
    for (std::size_t start = 0; start < text.size();) {
        if (!IsCombiningMark(text[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        std::size_t nuktas = 0;
        for (; end < text.size() && IsCombiningMark(text[end]); ++end) {
            nuktas += text[end] == kNukta ? 1 : 0;
        }
        std::fill(text.begin() + static_cast<std::ptrdiff_t>(start),
                  text.begin() + static_cast<std::ptrdiff_t>(start + nuktas), kNukta);
        std::fill(text.begin() + static_cast<std::ptrdiff_t>(start + nuktas),
                  text.begin() + static_cast<std::ptrdiff_t>(end), kVirama);
        start = end;
    }
}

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

// Encoder input: every nukta letter split into consonant + nukta (what NFC gives for most of
// them, and the form the syllable reader expects), marks in order, ZWJ and ZWNJ dropped.
// Other characters are left as they are: none of them can be encoded whatever their form,
// except the Greek question mark, which NFC turns into ';'.
std::u32string ForEncoding(std::u32string_view text) {
    std::u32string split;
    split.reserve(text.size() + 4);
    for (const char32_t cp : text) {
        const NuktaLetter* nukta_letter = nullptr;
        for (const NuktaLetter& candidate : kNuktaLetters) {
            if (candidate.letter == cp) {
                nukta_letter = &candidate;
            }
        }
        if (nukta_letter) {
            split += nukta_letter->base;
            split += kNukta;
        } else if (cp == U'\u037E') {
            split += U';';
        } else {
            split += cp;
        }
    }
    PutMarksInCanonicalOrder(split);
    std::u32string out;
    out.reserve(split.size());
    for (const char32_t cp : split) {
        if (cp != kZwj && cp != kZwnj) {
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

constexpr Utf8Text kViramaUtf8{U"्"};
constexpr Utf8Text kNuktaUtf8{U"़"};
constexpr Utf8Text kLetterRaUtf8{U"र"};

// Writes the decoder's characters as UTF-8 in NFC as they come, each in constant time, so any
// input decodes in linear time. A nukta that arrives after viramas of the same run of marks is
// written in front of them (the run stays nuktas, then viramas); the first nukta after न र ळ
// joins the letter instead.
class NfcWriter {
  public:
    explicit NfcWriter(std::size_t expected_bytes) { text_.resize(expected_bytes); }

    void Put(char32_t cp) {
        if (cp == kNukta) {
            PutNukta();
        } else if (cp == kVirama) {
            PutUtf8(kVirama);
            ++viramas_;
        } else {
            starter_ = cp;
            starter_at_ = size_;
            viramas_ = 0;
            PutUtf8(cp);
        }
    }

    void Put(std::u32string_view text) {
        for (const char32_t cp : text) {
            Put(cp);
        }
    }

    // Writes UTF-8 that is already in NFC and that no nukta or virama will follow before the
    // next starter: punctuation, and the consonants of a syllable (see Decoder::Render).
    void PutInOrder(const Utf8Text& utf8) {
        std::memcpy(Room(utf8.bytes.size()), utf8.bytes.data(), utf8.bytes.size());
        Wrote(utf8.size);
    }
    // The same in two steps, for a caller that copies more than it means to write: room for at
    // least `size` bytes, then how many of them were written.
    char* Room(std::size_t size) {
        if (text_.size() - size_ < size) {
            text_.resize(text_.size() * 2 + size);
        }
        return text_.data() + size_;
    }
    void Wrote(std::size_t size) {
        size_ += size;
        starter_ = 0;
        viramas_ = 0;
    }

    // Writes characters that are neither nuktas nor viramas nor letters a nukta joins (vowels,
    // signs, ं ँ ः, punctuation): nothing before or after them needs reordering.
    void PutLetters(std::u32string_view letters) {
        if (text_.size() - size_ < 3 * letters.size()) {
            text_.resize(text_.size() * 2 + 3 * letters.size());
        }
        for (const char32_t cp : letters) {
            size_ += WriteUtf8(text_.data() + size_, cp);
        }
        starter_ = 0;
        viramas_ = 0;
    }

    std::string Finish() {
        text_.resize(size_);
        return std::move(text_);
    }

  private:
    void PutNukta() {
        if (const char32_t joined = JoinedWithNukta(starter_); joined != 0) {
            // न र ळ and the nukta after them are one character; all three take three bytes.
            starter_ = joined;
            WriteUtf8(text_.data() + starter_at_, joined);
            return;
        }
        PutUtf8(kNukta);
        if (viramas_ > 0) { // swap the new nukta with the first virama of the run
            char* const first_virama = text_.data() + size_ - 3 * (viramas_ + 1);
            WriteUtf8(first_virama, kNukta);
            WriteUtf8(text_.data() + size_ - 3, kVirama);
        }
    }

    void PutUtf8(char32_t cp) {
        if (text_.size() - size_ < 4) {
            text_.resize(text_.size() * 2 + 16);
        }
        size_ += WriteUtf8(text_.data() + size_, cp);
    }

    // Everything the decoder writes is a Unicode scalar value in the Basic Multilingual Plane.
    static std::size_t WriteUtf8(char* out, char32_t cp) {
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

    std::string text_; // size_ bytes written, the rest room to write in
    std::size_t size_ = 0;
    char32_t starter_ = 0;       // the last character that is not a nukta or a virama
    std::size_t starter_at_ = 0; // where its bytes begin
    std::size_t viramas_ = 0;    // viramas written since it
};

// ---------------------------------------------------------------------------------------------
// Decoding.

enum class Glyph {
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

constexpr Utf8Text kRephUtf8{U"र्"};

struct Token {
    Glyph glyph = Glyph::Unassigned;
    std::u32string_view text;
    char32_t sign = 0;
    std::size_t length = 1; // bytes read
    Utf8Text utf8{};        // text as UTF-8
};

// What each single byte draws. The multi-byte vowels are handled in ReadToken.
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

// kByteGlyphs by byte, so that reading a byte is one look-up; bytes not listed are Unassigned.
constexpr std::array<Token, 256> MakeGlyphTable() {
    std::array<Token, 256> table{};
    for (const ByteGlyph& entry : kByteGlyphs) {
        table[entry.byte] = Token{entry.glyph, entry.text, entry.sign, 1, Utf8Text(entry.text)};
    }
    return table;
}
constexpr std::array<Token, 256> kGlyphTable = MakeGlyphTable();

// The vowels the font writes with more than one byte.
constexpr Token kVowelAa{Glyph::IndependentVowel, U"आ", 0, 2};
constexpr Token kVowelO{Glyph::IndependentVowel, U"ओ", 0, 3};
constexpr Token kVowelAu{Glyph::IndependentVowel, U"औ", 0, 3};
constexpr Token kVowelCandraO{Glyph::IndependentVowel, U"ऑ", 0, 3};
constexpr Token kVowelIi{Glyph::IndependentVowel, U"ई", 0, 2}; // इ + curl; the '-' is no reph

// The token at `pos`, trying the longest spelling first (AaO before Aa before A).
const Token& ReadToken(std::string_view bytes, std::size_t pos) {
    auto next = [&](std::size_t ahead) {
        return pos + ahead < bytes.size() ? static_cast<unsigned char>(bytes[pos + ahead]) : 0;
    };
    const unsigned char byte = next(0);
    if (byte == 'A' && next(1) == 'a') {
        switch (next(2)) {
        case 'O':
            return kVowelAu;
        case 'o':
            return kVowelO;
        case 0xD1:
            return kVowelCandraO;
        default:
            return kVowelAa;
        }
    }
    if (byte == '[' && next(1) == '-') {
        return kVowelIi;
    }
    return kGlyphTable[byte];
}

// A short run of characters kept in place; it moves to the heap only when it outgrows its room,
// which the syllables of real text never do.
template <typename Char, std::size_t kRoom> class SmallRun {
  public:
    bool empty() const { return size() == 0; }
    std::size_t size() const { return spilled_ ? heap_.size() : size_; }
    Char* data() { return spilled_ ? heap_.data() : room_.data(); }
    std::basic_string_view<Char> view() const {
        return spilled_ ? std::basic_string_view<Char>(heap_)
                        : std::basic_string_view<Char>(room_.data(), size_);
    }

    void Add(Char c) {
        if (!spilled_ && size_ < kRoom) {
            room_[size_++] = c;
        } else {
            Spill(c);
        }
    }
    void Add(std::basic_string_view<Char> text) {
        if (!spilled_ && kRoom - size_ >= text.size()) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                room_[size_ + i] = text[i];
            }
            size_ += text.size();
            return;
        }
        for (const Char c : text) {
            Add(c);
        }
    }
    // Copies all twelve bytes of the text's room when they fit: a fixed-size copy is a couple of
    // moves, where a loop over the few real bytes is not.
    void Add(const Utf8Text& text) requires std::is_same_v<Char, char> {
        if (!spilled_ && kRoom - size_ >= text.bytes.size()) {
            std::memcpy(room_.data() + size_, text.bytes.data(), text.bytes.size());
            size_ += text.size;
        } else {
            Add(text.view());
        }
    }
    // Copies the run to `out`, which has room for size() + 16 bytes: a short run as sixteen bytes
    // at once, a fixed-size copy that costs less than copying the few real ones.
    void CopyTo(Char* out) const {
        static_assert(kRoom >= 16);
        if (!spilled_ && size_ <= 16) {
            std::memcpy(out, room_.data(), 16 * sizeof(Char));
        } else {
            const std::basic_string_view<Char> all = view();
            std::memcpy(out, all.data(), all.size() * sizeof(Char));
        }
    }
    void Shorten(std::size_t size) {
        if (spilled_) {
            heap_.resize(size);
        } else {
            size_ = size;
        }
    }
    void Clear() {
        size_ = 0;
        if (spilled_) {
            spilled_ = false;
            heap_.clear();
        }
    }

  private:
    void Spill(Char c) {
        if (!spilled_) {
            heap_.assign(room_.data(), size_);
            spilled_ = true;
        }
        heap_ += c;
    }

    std::array<Char, kRoom> room_{};
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::basic_string<Char> heap_;
};

// One syllable as it is being read: an independent vowel, or a consonant cluster with its signs.
// The decoder keeps one and clears it for the next syllable, so its buffers are reused.
struct Syllable {
    bool open = false; // a syllable is being read
    bool is_vowel = false;
    std::u32string_view vowel;    // the independent vowel
    SmallRun<char, 96> cluster;   // UTF-8 in NFC: the consonants, left to right, joined by
                                  // viramas, each with its nuktas (ऩ ऱ ऴ joined)
    bool half = false;            // the last consonant is still a bare half form
    bool pre_i = false;           // a ि was written in front of the cluster
    SmallRun<char32_t, 16> signs; // vowel signs in byte order
    SmallRun<char32_t, 16> marks; // ं ँ ः
    bool reph = false;

    void Clear() {
        open = is_vowel = half = pre_i = reph = false;
        vowel = {};
        cluster.Clear();
        signs.Clear();
        marks.Clear();
    }
    void AddConsonant(const Utf8Text& consonant) {
        if (!cluster.empty()) {
            cluster.Add(kViramaUtf8);
        }
        cluster.Add(consonant);
    }
    // The nukta goes on the last consonant (every character of the cluster takes three bytes).
    void AddNukta() {
        const std::size_t size = cluster.size();
        const char* last = cluster.data() + size - 3;
        const char32_t cp = static_cast<char32_t>(((last[0] & 0x0F) << 12) |
                                                  ((last[1] & 0x3F) << 6) | (last[2] & 0x3F));
        if (const char32_t joined = JoinedWithNukta(cp); joined != 0) {
            cluster.Shorten(size - 3);
            cluster.Add(Utf8Text(std::u32string_view(&joined, 1)));
        } else {
            cluster.Add(kNuktaUtf8);
        }
    }
};

// Two signs, or an independent vowel and a sign, that the font writes for a single character.
struct Fold {
    char32_t first;
    char32_t second;
    char32_t result;
};

// ा followed by े ै ॅ is how the font writes ो ौ ॉ.
constexpr Fold kSignFolds[] = {{U'ा', U'े', U'ो'}, {U'ा', U'ै', U'ौ'}, {U'ा', U'ॅ', U'ॉ'}};

// An independent vowel with a sign on it that makes another vowel (अ + ा = आ ...).
constexpr Fold kVowelFolds[] = {
    {U'अ', U'ा', U'आ'}, {U'आ', U'े', U'ओ'},  {U'आ', U'ै', U'औ'}, {U'आ', U'ॅ', U'ऑ'},
    {U'अ', U'ो', U'ओ'}, {U'अ', U'ौ', U'औ'}, {U'ए', U'े', U'ऐ'},
};

// The single character `first` + `second` fold into, or 0.
char32_t Folded(std::span<const Fold> folds, char32_t first, char32_t second) {
    for (const Fold& fold : folds) {
        if (fold.first == first && fold.second == second) {
            return fold.result;
        }
    }
    return 0;
}

// Folds pairs of signs left to right, in place.
void FoldSigns(SmallRun<char32_t, 16>& run) {
    const std::size_t size = run.size();
    char32_t* const signs = run.data();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (i + 1 < size) {
            if (const char32_t folded = Folded(kSignFolds, signs[i], signs[i + 1]); folded != 0) {
                signs[kept++] = folded;
                ++i;
                continue;
            }
        }
        signs[kept++] = signs[i];
    }
    run.Shorten(kept);
}

// Reads the bytes left to right, gathering one syllable at a time (see Render for the output
// order). Lives only for one call, so the codec keeps no state between calls. Warnings are
// written only when the caller gave somewhere to put them.
class Decoder {
  public:
    Decoder(std::string_view bytes, std::vector<std::string>* warnings)
        : bytes_(bytes), out_(bytes.size() * 3 + 8), warnings_(warnings) {}

    std::string Run() {
        while (pos_ < bytes_.size()) {
            const Token& token = ReadToken(bytes_, pos_);
            Take(token);
            pos_ += token.length;
        }
        Flush();
        Dangle();
        return out_.Finish();
    }

  private:
    bool InConsonant() const { return cur_.open && !cur_.is_vowel; }

    void Take(const Token& token) {
        switch (token.glyph) {
        case Glyph::HalfConsonant:
        case Glyph::FullConsonant:
        case Glyph::ConsonantAndSign:
            if (InConsonant() && cur_.half) {
                cur_.AddConsonant(token.utf8); // the conjunct goes on
            } else {
                StartConsonant(token.utf8);
            }
            cur_.half = token.glyph == Glyph::HalfConsonant;
            if (token.glyph == Glyph::ConsonantAndSign) {
                cur_.signs.Add(token.sign);
            }
            // Most letters are a half form and the stem: take the stem now, as Glyph::Stem
            // would, to save a step.
            if (cur_.half && cur_.signs.empty() && pos_ + 1 < bytes_.size() &&
                bytes_[pos_ + 1] == 'a') {
                cur_.half = false;
                ++pos_;
            }
            break;
        case Glyph::Stem:
            if (InConsonant() && cur_.half && cur_.signs.empty()) {
                cur_.half = false; // the stem completes the half form
            } else if (cur_.open) {
                cur_.signs.Add(kSignAa);
            } else {
                Stray(kSignAa);
            }
            break;
        case Glyph::VowelSign:
            if (cur_.open) {
                cur_.half = false;
                cur_.signs.Add(token.sign);
            } else {
                Stray(token.sign);
            }
            break;
        case Glyph::Mark:
            if (cur_.open) {
                cur_.marks.Add(token.sign);
            } else {
                Stray(token.sign);
            }
            break;
        case Glyph::Nukta:
            if (InConsonant()) {
                cur_.AddNukta(); // wherever it was typed in the syllable
            } else {
                Stray(kNukta);
            }
            break;
        case Glyph::Virama:
            if (InConsonant()) {
                cur_.half = true;
            } else {
                Stray(kVirama);
            }
            break;
        case Glyph::Rakar:
            if (InConsonant()) {
                cur_.AddConsonant(kLetterRaUtf8);
            } else {
                Stray(U"्र");
            }
            break;
        case Glyph::Reph:
            if (InConsonant()) {
                cur_.reph = true;
            } else {
                Flush();
                Dangle();
                out_.Put(U'-');
                Warn(pos_, {"reph '-' has no letter before it; shown as '-'"});
            }
            break;
        case Glyph::PreBaseI:
            Flush();
            Dangle();
            pending_i_ = true;
            pending_i_pos_ = pos_;
            break;
        case Glyph::IndependentVowel:
            Flush();
            Dangle();
            cur_.open = true;
            cur_.is_vowel = true;
            cur_.vowel = token.text;
            break;
        case Glyph::Punctuation:
            Flush();
            Dangle();
            out_.PutInOrder(token.utf8);
            break;
        case Glyph::Unassigned:
            Flush();
            Dangle();
            CopyUnassigned();
            break;
        }
    }

    void StartConsonant(const Utf8Text& first) {
        Flush();
        cur_.open = true;
        cur_.AddConsonant(first);
        cur_.pre_i = std::exchange(pending_i_, false);
    }

    void Flush() {
        if (cur_.open) {
            Render();
            cur_.Clear();
        }
    }

    // Writes the syllable in Unicode's logical order.
    void Render() {
        FoldSigns(cur_.signs);
        std::u32string_view signs = cur_.signs.view();
        if (cur_.is_vowel) {
            std::u32string_view vowel = cur_.vowel;
            if (!signs.empty() && vowel.size() == 1) {
                if (const char32_t folded = Folded(kVowelFolds, vowel[0], signs[0]); folded != 0) {
                    out_.PutLetters(std::u32string_view(&folded, 1));
                    vowel = {};
                    signs.remove_prefix(1);
                }
            }
            out_.PutLetters(vowel);
            if (!signs.empty()) {
                out_.PutLetters(signs);
            }
            if (!cur_.marks.empty()) {
                out_.PutLetters(cur_.marks.view());
            }
            return;
        }
        // In NFC as it stands, and what follows a consonant syllable always starts with a
        // starter, so the writer need not look at it.
        if (cur_.reph) {
            out_.PutInOrder(kRephUtf8);
        }
        cur_.cluster.CopyTo(out_.Room(cur_.cluster.size() + 16));
        out_.Wrote(cur_.cluster.size());
        // A sign or mark typed on a bare half form completes it (lenient reading).
        if (cur_.half && signs.empty() && cur_.marks.empty() && !cur_.pre_i) {
            out_.PutInOrder(kViramaUtf8);
        }
        if (cur_.pre_i) {
            out_.PutLetters(std::u32string_view(&kSignI, 1));
        }
        if (!signs.empty()) {
            out_.PutLetters(signs);
        }
        if (!cur_.marks.empty()) {
            out_.PutLetters(cur_.marks.view());
        }
    }

    // A ि whose cluster never came: on a dotted circle, so it cannot join the letter before it.
    void Dangle() {
        if (pending_i_) {
            out_.Put(kDottedCircle);
            out_.Put(kSignI);
            pending_i_ = false;
            Warn(pending_i_pos_, {"vowel sign 'i' has no letter after it"});
        }
    }

    // A sign or mark with no letter to sit on: kept where it was, and reported.
    void Stray(std::u32string_view sign) {
        Flush();
        Dangle();
        out_.Put(sign);
        if (warnings_) {
            Warn(pos_, {"'", Cp1252ToUtf8(bytes_.substr(pos_, 1)), "' has no letter to sit on"});
        }
    }
    void Stray(char32_t sign) { Stray(std::u32string_view(&sign, 1)); }

    void CopyUnassigned() {
        const auto byte = static_cast<unsigned char>(bytes_[pos_]);
        const char32_t cp = Cp1252CodePoint(byte);
        // Control bytes and the bytes Windows-1252 leaves undefined would be invisible.
        const bool invisible = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
        out_.Put(invisible ? U'\uFFFD' : cp);
        if (warnings_) {
            Warn(pos_, {"byte 0x", Hex(byte, 2), " has no Bhasha glyph; shown as ",
                        invisible ? std::string("U+FFFD") : Cp1252ToUtf8(bytes_.substr(pos_, 1))});
        }
    }

    // "offset N: " and the pieces, made with one allocation: garbled bytes can raise a warning
    // for nearly every byte.
    void Warn(std::size_t offset, std::initializer_list<std::string_view> pieces) {
        if (!warnings_) {
            return;
        }
        char number[24];
        const std::string_view digits(
            number, static_cast<std::size_t>(
                        std::to_chars(number, number + sizeof number, offset).ptr - number));
        std::size_t size = 9 + digits.size();
        for (const std::string_view piece : pieces) {
            size += piece.size();
        }
        std::string& line = warnings_->emplace_back();
        line.reserve(size);
        line.append("offset ").append(digits).append(": ");
        for (const std::string_view piece : pieces) {
            line += piece;
        }
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    NfcWriter out_;
    Syllable cur_;
    bool pending_i_ = false;
    std::size_t pending_i_pos_ = 0;
    std::vector<std::string>* warnings_; // null when the caller wants none
};

// ---------------------------------------------------------------------------------------------
// Encoding.

// How the font writes one consonant unit: a letter or one of the ligatures क्ष त्त ज्ञ त्र क्त.
struct UnitGlyphs {
    std::string_view full; // the whole letter
    std::string_view half; // its half form; empty when the font has none (then full + "\")
    bool round;            // no stem: the rakar goes under it as '/', not '`'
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
UnitGlyphs ConsonantGlyphs(char32_t cp) {
    for (const ConsonantEntry& entry : kConsonants) {
        if (entry.letter == cp) {
            return entry.glyphs;
        }
    }
    return {"", "", false};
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

bool IsVowelSign(char32_t cp) {
    return cp == kSignI || Lookup(kSigns, cp).has_value();
}

bool IsMark(char32_t cp) {
    return Lookup(kMarks, cp).has_value();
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

// Encodes the syllable that starts with the consonant at text[pos] and moves pos past it:
// a cluster C [nukta] { virama C [nukta] }, then (unless it ends in a virama) at most one vowel
// sign and any ं ँ ः.
void EncodeSyllable(std::u32string_view text, std::size_t& pos, std::string& out) {
    std::vector<Letter> cluster;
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
    std::string marks;
    // Nothing attaches to a dead consonant: the font could only show क्ं as कं, so a sign or mark
    // after a virama is left to fail as a character on its own.
    if (!dead) {
        if (pos < text.size() && IsVowelSign(text[pos])) {
            sign = text[pos++];
        }
        while (pos < text.size() && IsMark(text[pos])) {
            marks += *Lookup(kMarks, text[pos++]);
        }
    }

    // A र at the head of a conjunct is the reph, written after the syllable.
    const bool reph = cluster.size() >= 2 && cluster[0].cp == kLetterRa && !cluster[0].nukta;
    std::vector<Unit> units;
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
        out += *Lookup(kSigns, sign);
    }
    if (reph) {
        out += '-'; // after the vowel sign, before ं ँ ः
    }
    out += marks;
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
    decoded.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const std::optional<char32_t> cp = NextUtf8CodePoint(utf8, pos);
        if (!cp) {
            return {"", "malformed UTF-8 at byte " + std::to_string(start)};
        }
        decoded += *cp;
    }
    const std::u32string text = ForEncoding(decoded);

    BhashaEncoded result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = text[pos];
        if (IsConsonant(cp)) {
            EncodeSyllable(text, pos, result.bytes);
        } else if (const auto vowel = Lookup(kIndependentVowels, cp)) {
            result.bytes += *vowel;
            ++pos;
            while (pos < text.size() && IsMark(text[pos])) {
                result.bytes += *Lookup(kMarks, text[pos++]);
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

#include "texts/bhasha.h"

#include "texts/cp1252.h"

#include <cstddef>
#include <cstdio>
#include <optional>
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

bool IsConsonant(char32_t cp) { return cp >= U'\u0915' && cp <= U'\u0939'; }

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (const char32_t cp : text) {
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// ---------------------------------------------------------------------------------------------
// Normalisation. Unicode's NFC touches only a few things in the Devanagari this codec handles:
// the nukta (combining class 7) must come before the virama (class 9) when they touch; the nukta
// letters U+0958..U+095F are always split into consonant + nukta; and ऩ ऱ ऴ are always joined
// into U+0929 U+0931 U+0934.

int CombiningClass(char32_t cp) {
    if (cp == kNukta) {
        return 7;
    }
    if (cp == kVirama) {
        return 9;
    }
    return 0; // every other character this codec reads or writes is a starter
}

// Sorts each run of combining marks by combining class, keeping equal classes in order.
void PutMarksInCanonicalOrder(std::u32string& text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        for (std::size_t j = i; j > 0; --j) {
            const int before = CombiningClass(text[j - 1]);
            const int after = CombiningClass(text[j]);
            if (after == 0 || before <= after) {
                break;
            }
            std::swap(text[j - 1], text[j]);
        }
    }
}

// The consonant a precomposed nukta letter stands for, or 0.
char32_t NuktaLetterBase(char32_t cp) {
    switch (cp) {
    case U'\u0929': return U'\u0928'; // ऩ
    case U'\u0931': return U'\u0930'; // ऱ
    case U'\u0934': return U'\u0933'; // ऴ
    case U'\u0958': return U'\u0915'; // क़
    case U'\u0959': return U'\u0916'; // ख़
    case U'\u095A': return U'\u0917'; // ग़
    case U'\u095B': return U'\u091C'; // ज़
    case U'\u095C': return U'\u0921'; // ड़
    case U'\u095D': return U'\u0922'; // ढ़
    case U'\u095E': return U'\u092B'; // फ़
    case U'\u095F': return U'\u092F'; // य़
    default: return 0;
    }
}

// Decoder output in NFC: marks in order, then ऩ ऱ ऴ joined (the other nukta letters stay split).
std::u32string ToNfc(std::u32string text) {
    PutMarksInCanonicalOrder(text);
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size() && text[i + 1] == kNukta) {
            const char32_t cp = text[i];
            const char32_t joined = cp == U'न' ? U'\u0929' : cp == U'र' ? U'\u0931' : cp == U'ळ' ? U'\u0934' : 0;
            if (joined != 0) {
                out += joined;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Encoder input: every nukta letter split into consonant + nukta (what NFC gives for most of
// them, and the form the syllable reader expects), marks in order, ZWJ and ZWNJ dropped.
// Other characters are left as they are: none of them can be encoded whatever their form,
// except the Greek question mark, which NFC turns into ';'.
std::u32string ForEncoding(std::u32string_view text) {
    std::u32string split;
    split.reserve(text.size() + 4);
    for (const char32_t cp : text) {
        if (const char32_t base = NuktaLetterBase(cp); base != 0) {
            split += base;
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

// ---------------------------------------------------------------------------------------------
// Decoding.

enum class Glyph {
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
    Unassigned,  // no glyph in the font
};

struct Token {
    Glyph glyph;
    std::u32string_view text;
    char32_t sign = 0;
    std::size_t length = 1; // bytes read
};

// The glyph of a single byte (the multi-byte vowels are handled in ReadToken).
Token SingleByteToken(unsigned char byte) {
    auto vowel = [](std::u32string_view v) { return Token{Glyph::IndependentVowel, v}; };
    auto half = [](std::u32string_view c) { return Token{Glyph::HalfConsonant, c}; };
    auto full = [](std::u32string_view c) { return Token{Glyph::FullConsonant, c}; };
    auto sign = [](char32_t s) { return Token{Glyph::VowelSign, {}, s}; };
    auto mark = [](char32_t m) { return Token{Glyph::Mark, {}, m}; };
    auto punct = [](std::u32string_view p) { return Token{Glyph::Punctuation, p}; };
    switch (byte) {
    case 'A': return vowel(U"अ");
    case '[': return vowel(U"इ");
    case 0x9A: return vowel(U"ई");
    case ']': return vowel(U"उ");
    case '}': return vowel(U"ऊ");
    case 0xCB: return vowel(U"ऋ");
    case 'e': return vowel(U"ए");
    case 'E': return vowel(U"ऐ");

    case 'g': return half(U"ग");
    case 'G': return half(U"घ");
    case 'c': return half(U"च");
    case 'j': return half(U"ज");
    case 'J': return half(U"झ");
    case 'W': return half(U"ञ");
    case 'N': return half(U"ण");
    case 'q': return half(U"थ");
    case 'Q': return half(U"ध");
    case 'n': return half(U"न");
    case 'b': return half(U"ब");
    case 'B': return half(U"भ");
    case 'm': return half(U"म");
    case 'y': return half(U"य");
    case 'l': return half(U"ल");
    case 'v': return half(U"व");
    case 'S': return half(U"श");
    case 'Y': return half(U"ष");
    case 's': return half(U"स");
    case 'x': return half(U"क्ष");
    case '<': return half(U"त्त");
    case '&': return half(U"ज्ञ");
    case '@': return half(U"क");
    case 'P': return half(U"प");
    case '%': return half(U"त");
    case 'X': return half(U"ख");
    case 'F': return half(U"फ");

    case 'k': return full(U"क");
    case 'K': return full(U"ख");
    case '^': return full(U"ङ");
    case 'C': return full(U"छ");
    case 'T': return full(U"ट");
    case 'z': return full(U"ठ");
    case 'D': return full(U"ड");
    case 'Z': return full(U"ढ");
    case 't': return full(U"त");
    case 'd': return full(U"द");
    case 'p': return full(U"प");
    case 'f': return full(U"फ");
    case 'r': return full(U"र");
    case 'L': return full(U"ळ");
    case 'h': return full(U"ह");
    case '~': return full(U"त्र");
    case '>': return full(U"क्त");

    case 0xC9: return Token{Glyph::ConsonantAndSign, U"र", kSignU};
    case 0xCA: return Token{Glyph::ConsonantAndSign, U"र", kSignUu};

    case 'a': return Token{Glyph::Stem, {}};
    case 'i': return Token{Glyph::PreBaseI, {}};
    case 'I': return sign(U'ी');
    case 'u': return sign(kSignU);
    case 'U': return sign(kSignUu);
    case 'R': return sign(U'ृ');
    case 'o': return sign(U'े');
    case 'O': return sign(U'ै');
    case 0xD1: return sign(U'ॅ');
    case 'M': return mark(U'ं');
    case 0xD0: return mark(U'ँ');
    case 'H': return mark(U'ः');
    case ',': return Token{Glyph::Nukta, {}};
    case '\\': return Token{Glyph::Virama, {}};
    case '`':
    case '/': return Token{Glyph::Rakar, {}};
    case '-': return Token{Glyph::Reph, {}};

    case '.': return punct(U"।");
    case 0x82: return punct(U",");
    case 0x96: return punct(U"-");
    case 0x89: return punct(U"%");
    case 0xB3: return punct(U"(");
    case 0xB4: return punct(U")");
    case 0xB5: return punct(U"*");
    case 0xC0: return punct(U"/");
    case 0xC1:
    case ':': return punct(U":");
    case 0xC4: return punct(U"=");
    case '\'': return punct(U"'");
    case ' ': return punct(U" ");
    case '?': return punct(U"?");
    case '!': return punct(U"!");
    case ';': return punct(U";");
    case '"': return punct(U"\"");
    case '0': return punct(U"0");
    case '1': return punct(U"1");
    case '2': return punct(U"2");
    case '3': return punct(U"3");
    case '4': return punct(U"4");
    case '5': return punct(U"5");
    case '6': return punct(U"6");
    case '7': return punct(U"7");
    case '8': return punct(U"8");
    case '9': return punct(U"9");
    default: return Token{Glyph::Unassigned, {}};
    }
}

// The token at `pos`, trying the longest spelling first (AaO before Aa before A).
Token ReadToken(std::string_view bytes, std::size_t pos) {
    auto next = [&](std::size_t ahead) {
        return pos + ahead < bytes.size() ? static_cast<unsigned char>(bytes[pos + ahead]) : 0;
    };
    const unsigned char byte = next(0);
    if (byte == 'A' && next(1) == 'a') {
        switch (next(2)) {
        case 'O': return Token{Glyph::IndependentVowel, U"औ", 0, 3};
        case 'o': return Token{Glyph::IndependentVowel, U"ओ", 0, 3};
        case 0xD1: return Token{Glyph::IndependentVowel, U"ऑ", 0, 3};
        default: return Token{Glyph::IndependentVowel, U"आ", 0, 2};
        }
    }
    if (byte == '[' && next(1) == '-') {
        return Token{Glyph::IndependentVowel, U"ई", 0, 2}; // इ + curl; the '-' is not a reph
    }
    return SingleByteToken(byte);
}

// One syllable as it is being read: an independent vowel, or a consonant cluster with its signs.
struct Syllable {
    bool is_vowel = false;
    std::u32string vowel;              // the independent vowel
    std::vector<std::u32string> parts; // consonants of the cluster, left to right
    bool half = false;                 // the last part is still a bare half form
    bool pre_i = false;                // a ि was written in front of the cluster
    std::u32string signs;              // vowel signs in byte order
    std::u32string marks;              // ं ँ ः
    bool reph = false;
};

// ा followed by े ै ॅ is how the font writes ो ौ ॉ.
std::u32string FoldSigns(std::u32string_view signs) {
    std::u32string out;
    for (std::size_t i = 0; i < signs.size(); ++i) {
        if (signs[i] == kSignAa && i + 1 < signs.size()) {
            const char32_t next = signs[i + 1];
            const char32_t folded = next == U'े' ? U'ो' : next == U'ै' ? U'ौ' : next == U'ॅ' ? U'ॉ' : 0;
            if (folded != 0) {
                out += folded;
                ++i;
                continue;
            }
        }
        out += signs[i];
    }
    return out;
}

// An independent vowel with a sign on it that makes another vowel (अ + ा = आ ...), or 0.
char32_t FoldVowel(char32_t vowel, char32_t sign) {
    struct Fold {
        char32_t vowel, sign, result;
    };
    static constexpr Fold kFolds[] = {
        {U'अ', U'ा', U'आ'}, {U'आ', U'े', U'ओ'}, {U'आ', U'ै', U'औ'}, {U'आ', U'ॅ', U'ऑ'},
        {U'अ', U'ो', U'ओ'}, {U'अ', U'ौ', U'औ'}, {U'ए', U'े', U'ऐ'},
    };
    for (const Fold& fold : kFolds) {
        if (fold.vowel == vowel && fold.sign == sign) {
            return fold.result;
        }
    }
    return 0;
}

std::u32string Render(const Syllable& syllable) {
    std::u32string signs = FoldSigns(syllable.signs);
    std::u32string out;
    if (syllable.is_vowel) {
        out = syllable.vowel;
        if (!signs.empty() && out.size() == 1) {
            if (const char32_t folded = FoldVowel(out[0], signs[0]); folded != 0) {
                out = folded;
                signs.erase(0, 1);
            }
        }
        return out + signs + syllable.marks;
    }
    if (syllable.reph) {
        out += U"र्";
    }
    for (std::size_t i = 0; i < syllable.parts.size(); ++i) {
        if (i > 0) {
            out += kVirama;
        }
        out += syllable.parts[i];
    }
    // A sign or mark typed on a bare half form completes it (lenient reading).
    if (syllable.half && signs.empty() && syllable.marks.empty() && !syllable.pre_i) {
        out += kVirama;
    }
    if (syllable.pre_i) {
        out += kSignI;
    }
    return out + signs + syllable.marks;
}

// Reads the bytes left to right, gathering one syllable at a time (see Render for the output
// order). Lives only for one call, so the codec keeps no state between calls.
class Decoder {
  public:
    explicit Decoder(std::string_view bytes) : bytes_(bytes) {}

    BhashaDecoded Run() {
        while (pos_ < bytes_.size()) {
            const Token token = ReadToken(bytes_, pos_);
            Take(token);
            pos_ += token.length;
        }
        Flush();
        Dangle();
        return {ToUtf8(ToNfc(std::move(out_))), std::move(warnings_)};
    }

  private:
    bool InConsonant() const { return cur_ && !cur_->is_vowel; }

    void Take(const Token& token) {
        switch (token.glyph) {
        case Glyph::HalfConsonant:
        case Glyph::FullConsonant:
        case Glyph::ConsonantAndSign:
            if (InConsonant() && cur_->half) {
                cur_->parts.emplace_back(token.text); // the conjunct goes on
            } else {
                StartConsonant(token.text);
            }
            cur_->half = token.glyph == Glyph::HalfConsonant;
            if (token.glyph == Glyph::ConsonantAndSign) {
                cur_->signs += token.sign;
            }
            break;
        case Glyph::Stem:
            if (InConsonant() && cur_->half && cur_->signs.empty()) {
                cur_->half = false; // the stem completes the half form
            } else if (cur_) {
                cur_->signs += kSignAa;
            } else {
                Stray(kSignAa);
            }
            break;
        case Glyph::VowelSign:
            if (cur_) {
                cur_->half = false;
                cur_->signs += token.sign;
            } else {
                Stray(token.sign);
            }
            break;
        case Glyph::Mark:
            if (cur_) {
                cur_->marks += token.sign;
            } else {
                Stray(token.sign);
            }
            break;
        case Glyph::Nukta:
            if (InConsonant()) {
                cur_->parts.back() += kNukta; // wherever it was typed in the syllable
            } else {
                Stray(kNukta);
            }
            break;
        case Glyph::Virama:
            if (InConsonant()) {
                cur_->half = true;
            } else {
                Stray(kVirama);
            }
            break;
        case Glyph::Rakar:
            if (InConsonant()) {
                cur_->parts.emplace_back(1, kLetterRa);
            } else {
                Stray(U"्र");
            }
            break;
        case Glyph::Reph:
            if (InConsonant()) {
                cur_->reph = true;
            } else {
                Flush();
                Dangle();
                out_ += U'-';
                Warn("reph '-' has no letter before it; shown as '-'");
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
            cur_ = Syllable{};
            cur_->is_vowel = true;
            cur_->vowel = token.text;
            break;
        case Glyph::Punctuation:
            Flush();
            Dangle();
            out_ += token.text;
            break;
        case Glyph::Unassigned:
            Flush();
            Dangle();
            CopyUnassigned();
            break;
        }
    }

    void StartConsonant(std::u32string_view first) {
        Flush();
        cur_ = Syllable{};
        cur_->parts.emplace_back(first);
        cur_->pre_i = std::exchange(pending_i_, false);
    }

    void Flush() {
        if (cur_) {
            out_ += Render(*cur_);
            cur_.reset();
        }
    }

    // A ि whose cluster never came: on a dotted circle, so it cannot join the letter before it.
    void Dangle() {
        if (pending_i_) {
            out_ += kDottedCircle;
            out_ += kSignI;
            pending_i_ = false;
            warnings_.push_back("offset " + std::to_string(pending_i_pos_) +
                                ": vowel sign 'i' has no letter after it");
        }
    }

    // A sign or mark with no letter to sit on: kept where it was, and reported.
    void Stray(std::u32string_view sign) {
        Flush();
        Dangle();
        out_ += sign;
        Warn("'" + Cp1252ToUtf8(bytes_.substr(pos_, 1)) + "' has no letter to sit on");
    }
    void Stray(char32_t sign) { Stray(std::u32string_view(&sign, 1)); }

    void CopyUnassigned() {
        const auto byte = static_cast<unsigned char>(bytes_[pos_]);
        std::string shown = Cp1252ToUtf8(bytes_.substr(pos_, 1));
        std::size_t at = 0;
        char32_t cp = NextUtf8CodePoint(shown, at).value_or(U'\uFFFD');
        // Control bytes and the bytes Windows-1252 leaves undefined would be invisible.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
            cp = U'\uFFFD';
            shown = "U+FFFD";
        }
        out_ += cp;
        Warn("byte 0x" + Hex(byte, 2) + " has no Bhasha glyph; shown as " + shown);
    }

    void Warn(const std::string& message) {
        warnings_.push_back("offset " + std::to_string(pos_) + ": " + message);
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::u32string out_;
    std::optional<Syllable> cur_;
    bool pending_i_ = false;
    std::size_t pending_i_pos_ = 0;
    std::vector<std::string> warnings_;
};

// ---------------------------------------------------------------------------------------------
// Encoding.

// How the font writes one consonant unit: a letter or one of the ligatures क्ष त्त ज्ञ त्र क्त.
struct UnitGlyphs {
    std::string_view full; // the whole letter
    std::string_view half; // its half form; empty when the font has none (then full + "\")
    bool round;            // no stem: the rakar goes under it as '/', not '`'
};

std::optional<UnitGlyphs> ConsonantGlyphs(char32_t cp) {
    switch (cp) {
    case U'क': return UnitGlyphs{"k", "@", false};
    case U'ख': return UnitGlyphs{"K", "X", false};
    case U'ग': return UnitGlyphs{"ga", "g", false};
    case U'घ': return UnitGlyphs{"Ga", "G", false};
    case U'ङ': return UnitGlyphs{"^", "", true};
    case U'च': return UnitGlyphs{"ca", "c", false};
    case U'छ': return UnitGlyphs{"C", "", true};
    case U'ज': return UnitGlyphs{"ja", "j", false};
    case U'झ': return UnitGlyphs{"Ja", "J", false};
    case U'ञ': return UnitGlyphs{"Wa", "W", false};
    case U'ट': return UnitGlyphs{"T", "", true};
    case U'ठ': return UnitGlyphs{"z", "", true};
    case U'ड': return UnitGlyphs{"D", "", true};
    case U'ढ': return UnitGlyphs{"Z", "", true};
    case U'ण': return UnitGlyphs{"Na", "N", false};
    case U'त': return UnitGlyphs{"t", "%", false};
    case U'थ': return UnitGlyphs{"qa", "q", false};
    case U'द': return UnitGlyphs{"d", "", true};
    case U'ध': return UnitGlyphs{"Qa", "Q", false};
    case U'न': return UnitGlyphs{"na", "n", false};
    case U'प': return UnitGlyphs{"p", "P", false};
    case U'फ': return UnitGlyphs{"f", "F", false};
    case U'ब': return UnitGlyphs{"ba", "b", false};
    case U'भ': return UnitGlyphs{"Ba", "B", false};
    case U'म': return UnitGlyphs{"ma", "m", false};
    case U'य': return UnitGlyphs{"ya", "y", false};
    case U'र': return UnitGlyphs{"r", "", true};
    case U'ल': return UnitGlyphs{"la", "l", false};
    case U'ळ': return UnitGlyphs{"L", "", true};
    case U'व': return UnitGlyphs{"va", "v", false};
    case U'श': return UnitGlyphs{"Sa", "S", false};
    case U'ष': return UnitGlyphs{"Ya", "Y", false};
    case U'स': return UnitGlyphs{"sa", "s", false};
    case U'ह': return UnitGlyphs{"h", "", true};
    default: return std::nullopt; // only ऩ ऱ ऴ, which never reach here (split off their nukta)
    }
}

// Two consonants the font draws as one glyph (neither may carry a nukta).
std::optional<UnitGlyphs> LigatureGlyphs(char32_t first, char32_t second) {
    if (first == U'क' && second == U'ष') {
        return UnitGlyphs{"xa", "x", false}; // क्ष
    }
    if (first == U'त' && second == U'त') {
        return UnitGlyphs{"<a", "<", false}; // त्त
    }
    if (first == U'ज' && second == U'ञ') {
        return UnitGlyphs{"&a", "&", false}; // ज्ञ
    }
    if (first == U'क' && second == U'त') {
        return UnitGlyphs{">", "", false}; // क्त
    }
    if (first == U'त' && second == U'र') {
        return UnitGlyphs{"~", "", false}; // त्र
    }
    return std::nullopt;
}

// Post-base vowel signs (ि is written in front, see EncodeSyllable).
std::optional<std::string_view> SignBytes(char32_t cp) {
    switch (cp) {
    case U'ा': return "a";
    case U'ी': return "I";
    case U'ु': return "u";
    case U'ू': return "U";
    case U'ृ': return "R";
    case U'े': return "o";
    case U'ै': return "O";
    case U'ो': return "ao";
    case U'ौ': return "aO";
    case U'ॅ': return "\xD1";
    case U'ॉ': return "a\xD1";
    default: return std::nullopt;
    }
}

bool IsVowelSign(char32_t cp) { return cp == kSignI || SignBytes(cp).has_value(); }

std::optional<std::string_view> MarkBytes(char32_t cp) {
    switch (cp) {
    case U'ं': return "M";
    case U'ँ': return "\xD0";
    case U'ः': return "H";
    default: return std::nullopt;
    }
}

std::optional<std::string_view> IndependentVowelBytes(char32_t cp) {
    switch (cp) {
    case U'अ': return "A";
    case U'आ': return "Aa";
    case U'इ': return "[";
    case U'ई': return "[-";
    case U'उ': return "]";
    case U'ऊ': return "}";
    case U'ऋ': return "\xCB";
    case U'ए': return "e";
    case U'ऐ': return "E";
    case U'ओ': return "Aao";
    case U'औ': return "AaO";
    case U'ऑ': return "Aa\xD1";
    default: return std::nullopt;
    }
}

// Punctuation, digits and space. The font draws , - % ( ) * / : = from high bytes because the
// ASCII bytes are glyphs; '.' and '।' are both the danda.
std::optional<std::string_view> OtherBytes(char32_t cp) {
    static constexpr std::string_view kAsciiDigits = "0123456789";
    if (cp >= U'0' && cp <= U'9') {
        return kAsciiDigits.substr(cp - U'0', 1);
    }
    if (cp >= U'०' && cp <= U'९') {
        return kAsciiDigits.substr(cp - U'०', 1);
    }
    switch (cp) {
    case U'।':
    case U'.': return ".";
    case U',': return "\x82";
    case U'-':
    case U'–': return "\x96";
    case U'%': return "\x89";
    case U'(': return "\xB3";
    case U')': return "\xB4";
    case U'*': return "\xB5";
    case U'/': return "\xC0";
    case U':': return "\xC1";
    case U'=': return "\xC4";
    case U'\'': return "'";
    case U'?': return "?";
    case U'!': return "!";
    case U';': return ";";
    case U'"': return "\"";
    case U' ': return " ";
    default: return std::nullopt;
    }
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
        while (pos < text.size() && MarkBytes(text[pos])) {
            marks += *MarkBytes(text[pos++]);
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
        units.push_back({*ConsonantGlyphs(letter.cp), letter.nukta,
                         letter.cp == kLetterRa && !letter.nukta});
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
        out += *SignBytes(sign);
    }
    if (reph) {
        out += '-'; // after the vowel sign, before ं ँ ः
    }
    out += marks;
}

} // namespace

BhashaDecoded DecodeBhashaWithWarnings(std::string_view bytes) { return Decoder(bytes).Run(); }

std::string DecodeBhasha(std::string_view bytes) { return DecodeBhashaWithWarnings(bytes).unicode; }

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
        } else if (const auto vowel = IndependentVowelBytes(cp)) {
            result.bytes += *vowel;
            ++pos;
            while (pos < text.size() && MarkBytes(text[pos])) {
                result.bytes += *MarkBytes(text[pos++]);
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

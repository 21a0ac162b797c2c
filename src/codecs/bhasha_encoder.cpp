// Unicode -> "Bhasha" font bytes: the text is normalised, then written one syllable at a time.
#include "codecs/bhasha.h"
#include "codecs/bhasha_tables.h"
#include "codecs/cp1252.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <vector>

namespace ori9 {

namespace {

using namespace bhasha;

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
    bool inRun = false;
    std::size_t runStart = 0; // where the run of marks begins in `out`
    std::size_t runNuktas = 0;
    auto addMark = [&](char32_t mark) {
        if (!inRun) {
            inRun = true;
            runStart = out.size();
            runNuktas = 0;
        }
        out += kVirama;
        if (mark == kNukta) {
            out[runStart + runNuktas++] = kNukta;
        }
    };
    for (const char32_t cp : text) {
        if (cp == kNukta || cp == kVirama) {
            addMark(cp);
            continue;
        }
        inRun = false;
        if (cp == kZwj || cp == kZwnj) {
            continue;
        }
        const char32_t base = cp >= 0x900 && cp < 0x980 ? kNuktaLetterBases[cp - 0x900] : 0;
        if (base != 0) {
            out += base;
            addMark(kNukta);
        } else if (cp == U'\u037E') {
            out += U';';
        } else {
            out += cp;
        }
    }
    return out;
}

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

std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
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

// The text as code points, kept only up to the first character that can never be encoded
// (encoding stops there, if not before); the rest is still read, as malformed UTF-8 anywhere is
// the error to report. nullopt and `error` set when the UTF-8 is malformed.
std::optional<std::u32string> ReadCodePoints(std::string_view utf8, std::string& error) {
    std::u32string decoded;
    // Enough for a line; most input that fails does so within it, and need not pay for more.
    decoded.reserve(std::min<std::size_t>(utf8.size(), 256));
    bool keep = true;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (!keep && static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const std::optional<char32_t> cp = NextUtf8CodePoint(utf8, pos);
        if (!cp) {
            error = "malformed UTF-8 at byte " + std::to_string(start);
            return std::nullopt;
        }
        if (keep) {
            decoded += *cp;
            keep = !NeverEncoded(*cp);
        }
    }
    return decoded;
}

struct Letter {
    char32_t cp;
    bool nukta;
};

struct Unit {
    UnitGlyphs glyphs;
    bool nukta;
    bool plainRa; // र with no nukta: may become a rakar, or रु रू
};

// One consonant syllable as read from the text, and the units the font writes it with. Kept
// for the whole text, so that a syllable allocates nothing.
struct Syllable {
    std::vector<Letter> cluster;
    bool dead = false;       // ends in a virama
    char32_t sign = 0;       // its vowel sign, or 0
    std::size_t marksFrom{}; // its ं ँ ः are text[marksFrom, marksTo)
    std::size_t marksTo{};
    std::vector<Unit> units;
    bool reph = false;  // a र at the head of the conjunct
    bool rakar = false; // a र at its foot
};

// Reads the syllable that starts with the consonant at text[pos] and moves pos past it:
// a cluster C [nukta] { virama C [nukta] }, then (unless it ends in a virama) at most one vowel
// sign and any ं ँ ः.
void ReadSyllable(std::u32string_view text, std::size_t& pos, Syllable& syllable) {
    std::vector<Letter>& cluster = syllable.cluster;
    cluster.clear();
    syllable.dead = false;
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
            syllable.dead = true;
        }
        break;
    }
    syllable.sign = 0;
    syllable.marksFrom = pos;
    // Nothing attaches to a dead consonant: the font could only show क्ं as कं, so a sign or mark
    // after a virama is left to fail as a character on its own.
    if (!syllable.dead) {
        if (pos < text.size() && IsVowelSign(text[pos])) {
            syllable.sign = text[pos++];
        }
        syllable.marksFrom = pos;
        while (pos < text.size() && IsMark(text[pos])) {
            ++pos;
        }
    }
    syllable.marksTo = pos;
}

// Turns the cluster into the font's units: a र at the head becomes the reph, two letters the
// font draws as one become a ligature, and a र at the foot becomes the rakar stroke.
void MakeUnits(Syllable& syllable) {
    const std::vector<Letter>& cluster = syllable.cluster;
    syllable.reph = cluster.size() >= 2 && cluster[0].cp == kLetterRa && !cluster[0].nukta;
    std::vector<Unit>& units = syllable.units;
    units.clear();
    for (std::size_t i = syllable.reph ? 1 : 0; i < cluster.size(); ++i) {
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
    syllable.rakar = units.size() >= 2 && units.back().plainRa && !syllable.dead;
    if (syllable.rakar) {
        units.pop_back();
    }
}

// Writes the syllable in the font's visual order: ि first, the half forms, the last unit (or
// the रु रू ligature), the rakar, the vowel sign, the reph, then ं ँ ः.
void WriteSyllable(std::u32string_view text, Syllable& syllable, std::string& out) {
    const std::vector<Unit>& units = syllable.units;
    char32_t sign = syllable.sign;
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
    if (last.plainRa && units.size() == 1 && (sign == kSignU || sign == kSignUu)) {
        out += sign == kSignU ? "\xC9" : "\xCA"; // the रु and रू ligatures
        sign = 0;
    } else {
        if (syllable.dead && !last.glyphs.half.empty()) {
            out += last.glyphs.half;
        } else {
            out += last.glyphs.full;
            if (syllable.dead) {
                out += '\\';
            }
        }
        if (last.nukta) {
            out += ','; // after the stem: ja, = ज़
        }
    }
    if (syllable.rakar) {
        out += last.glyphs.round ? '/' : '`';
    }
    if (sign != 0) {
        out += *Lookup(kSignBytes, sign);
    }
    if (syllable.reph) {
        out += '-'; // after the vowel sign, before ं ँ ः
    }
    for (std::size_t i = syllable.marksFrom; i < syllable.marksTo; ++i) {
        out += *Lookup(kMarkBytes, text[i]);
    }
}

} // namespace

BhashaEncoded EncodeBhasha(std::string_view utf8) {
    std::string error;
    const std::optional<std::u32string> decoded = ReadCodePoints(utf8, error);
    if (!decoded) {
        return {"", error};
    }
    const std::u32string text = ForEncoding(*decoded);

    BhashaEncoded result;
    result.bytes.reserve(text.size() + 16);
    Syllable syllable;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = text[pos];
        if (IsConsonant(cp)) {
            ReadSyllable(text, pos, syllable);
            MakeUnits(syllable);
            WriteSyllable(text, syllable, result.bytes);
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

/*
 * Turns a typed name into ranked Roman spellings. SpellName decodes the UTF-8 and refuses control
 * characters and over-long or blank input. A name with no Devanagari is returned as typed; one in
 * Devanagari is checked by CheckDevanagariName and spelled word by word. SpellWord first tries a
 * known ending (SpellInParts), then the known words table, and otherwise the letter rules:
 * SyllablesOf, then DroppedVowels, then SpellWordByRule, then Combine. Each candidate carries a
 * score, where lower means closer to the usual spelling, and lists are stable-sorted by it and cut
 * to kKept.
 */
#include "core/devanagari_spelling.h"

#include "core/message_texts.h"
#include "core/name_spellings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace ori9 {

namespace {

using Text = std::u32string;

constexpr char32_t kNukta = 0x093C;
constexpr char32_t kVirama = 0x094D;
constexpr char32_t kAnusvara = 0x0902;
constexpr char32_t kChandrabindu = 0x0901;
constexpr char32_t kVisarga = 0x0903;
// Joiners only affect how letters are drawn. Decompose removes them, so they never split a
// cluster.
constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;

// UTF-8 to code points; nullopt for malformed text.
std::optional<Text> Decode(std::string_view utf8) {
    Text out;
    // Unlike NextUtf8CodePoint, any malformed sequence here fails the whole text instead of being
    // skipped.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (byte < 0x80) {
            cp = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            extra = 1, cp = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            extra = 2, cp = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            extra = 3, cp = byte & 0x07;
        } else {
            return std::nullopt;
        }
        // All extra bytes must lie inside the text, so i + extra has to be a valid index.
        if (i + static_cast<std::size_t>(extra) >= utf8.size()) {
            return std::nullopt; // cut short
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest value each length may carry, indexed by extra; a value below it is an
        // overlong form.
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool IsDevanagari(char32_t c) {
    return c >= 0x0900 && c <= 0x097F;
}

// Base consonants, the precomposed nukta letters and the added letters at the block's end.
bool IsConsonant(char32_t c) {
    return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F) ||
           (c >= 0x0978 && c <= 0x097F);
}

bool IsIndependentVowel(char32_t c) {
    return (c >= 0x0904 && c <= 0x0914) || c == 0x0960 || c == 0x0961 ||
           (c >= 0x0972 && c <= 0x0977);
}

bool IsVowelSign(char32_t c) {
    return (c >= 0x093E && c <= 0x094C) || c == 0x0962 || c == 0x0963 || c == 0x094E ||
           c == 0x094F || (c >= 0x0955 && c <= 0x0957) || c == 0x093A || c == 0x093B;
}

// The nukta letters written as one character (क़ U+0958 ...) become consonant + nukta, as
// most keyboards type them.
Text Decompose(const Text& text) {
    // Maps each precomposed nukta letter to its base consonant, so क़ (U+0958) becomes क followed
    // by U+093C. Tables keyed on decomposed text, such as KnownWords, rely on this.
    static const std::map<char32_t, char32_t> kBase = {
        {0x0958, 0x0915}, {0x0959, 0x0916}, {0x095A, 0x0917}, {0x095B, 0x091C},
        {0x095C, 0x0921}, {0x095D, 0x0922}, {0x095E, 0x092B}, {0x095F, 0x092F},
    };
    Text out;
    for (const char32_t c : text) {
        const auto base = kBase.find(c);
        if (base != kBase.end()) {
            out.push_back(base->second);
            out.push_back(kNukta);
        } else if (c != kZeroWidthJoiner && c != kZeroWidthNonJoiner) {
            out.push_back(c);
        }
    }
    return out;
}

// Ways to write one sound, the usual first.
using Options = std::vector<std::string>;

// With a nukta, the letters in the switch take their own sounds (ड़ is R first, D second); other
// letters fall through to the plain table. A code with no entry gives one empty option, so it adds
// no text but still forms a part to combine.
Options ConsonantSpellings(char32_t c, bool nukta) {
    if (nukta) {
        switch (c) {
        case 0x0915:
            return {"K", "Q"};
        case 0x0916:
            return {"KH"};
        case 0x0917:
            return {"G"};
        case 0x091C:
            return {"Z"};
        case 0x0921:
            return {"R", "D"};
        case 0x0922:
            return {"RH"};
        case 0x092B:
            return {"F"};
        default:
            break;
        }
    }
    static const std::map<char32_t, Options> kLetters = {
        {0x0915, {"K"}},  {0x0916, {"KH"}},      {0x0917, {"G"}},         {0x0918, {"GH"}},
        {0x0919, {"N"}},  {0x091A, {"CH"}},      {0x091B, {"CHH", "CH"}}, {0x091C, {"J"}},
        {0x091D, {"JH"}}, {0x091E, {"N"}},       {0x091F, {"T"}},         {0x0920, {"TH"}},
        {0x0921, {"D"}},  {0x0922, {"DH"}},      {0x0923, {"N"}},         {0x0924, {"T"}},
        {0x0925, {"TH"}}, {0x0926, {"D"}},       {0x0927, {"DH"}},        {0x0928, {"N"}},
        {0x092A, {"P"}},  {0x092B, {"PH", "F"}}, {0x092C, {"B"}},         {0x092D, {"BH"}},
        {0x092E, {"M"}},  {0x092F, {"Y"}},       {0x0930, {"R"}},         {0x0932, {"L"}},
        {0x0933, {"L"}},  {0x0935, {"V", "W"}},  {0x0936, {"SH"}},        {0x0937, {"SH"}},
        {0x0938, {"S"}},  {0x0939, {"H"}},
    };
    const auto found = kLetters.find(c);
    return found == kLetters.end() ? Options{""} : found->second;
}

// Vowel signs and independent vowels of one sound share a case. The first option is the usual one
// and costs 0 in Combine, the second costs 1. Anything unlisted gives an empty option.
Options VowelSpellings(char32_t c) {
    switch (c) {
    case 0x0905:
        return {"A"};
    case 0x0906:
    case 0x093E:
        return {"A", "AA"};
    case 0x0907:
    case 0x093F:
        return {"I"};
    case 0x0908:
    case 0x0940:
        return {"I", "EE"};
    case 0x0909:
    case 0x0941:
        return {"U"};
    case 0x090A:
    case 0x0942:
        return {"U", "OO"};
    case 0x090B:
    case 0x0943:
        return {"RI"};
    case 0x090F:
    case 0x0947:
    case 0x090D:
    case 0x0945:
    case 0x090E:
    case 0x0946:
        return {"E"};
    case 0x0910:
    case 0x0948:
        return {"AI"};
    case 0x0913:
    case 0x094B:
    case 0x0911:
    case 0x0949:
    case 0x0912:
    case 0x094A:
        return {"O"};
    case 0x0914:
    case 0x094C:
        return {"AU", "OU"};
    default:
        return {""};
    }
}

struct Letter {
    char32_t code = 0;
    bool nukta = false;
};

// One written syllable: a consonant or a cluster of them joined by virama, and its vowel.
struct Syllable {
    std::vector<Letter> cluster;   // empty for an independent vowel
    std::optional<char32_t> vowel; // a vowel sign or independent vowel; none: inherent A
    bool halant = false;           // a virama with no consonant after it: no vowel at all
    bool nasal = false;            // anusvara or chandrabindu
    bool visarga = false;
};

// Walks the word once. An independent vowel is a syllable of its own. A consonant starts a cluster
// that goes on while a virama is followed by another consonant, and each letter takes a nukta
// right after it. A virama that ends a cluster marks it halant, and only a non-halant syllable
// takes a following vowel sign. Anusvara, chandrabindu and visarga mark the previous syllable.
// कमला gives क, म, ला and धर्म gives ध, र्म.
std::vector<Syllable> SyllablesOf(const Text& word) {
    std::vector<Syllable> syllables;
    for (std::size_t i = 0; i < word.size();) {
        const char32_t c = word[i];
        if (IsIndependentVowel(c)) {
            Syllable syllable;
            syllable.vowel = c;
            syllables.push_back(syllable);
            ++i;
        } else if (IsConsonant(c)) {
            Syllable syllable;
            while (i < word.size() && IsConsonant(word[i])) {
                Letter letter{word[i], false};
                ++i;
                if (i < word.size() && word[i] == kNukta) {
                    letter.nukta = true;
                    ++i;
                }
                syllable.cluster.push_back(letter);
                if (i < word.size() && word[i] == kVirama) {
                    ++i;
                    if (i < word.size() && IsConsonant(word[i])) {
                        continue;
                    }
                    syllable.halant = true;
                }
                break;
            }
            if (!syllable.halant && i < word.size() && IsVowelSign(word[i])) {
                syllable.vowel = word[i];
                ++i;
            }
            syllables.push_back(syllable);
        } else if ((c == kAnusvara || c == kChandrabindu) && !syllables.empty()) {
            syllables.back().nasal = true;
            ++i;
        } else if (c == kVisarga && !syllables.empty()) {
            syllables.back().visarga = true;
            ++i;
        } else {
            ++i; // a sign with no letter to carry it
        }
    }
    return syllables;
}

// A consonant syllable that keeps its unwritten A, having no vowel sign and no closing virama.
bool Inherent(const Syllable& s) {
    return !s.cluster.empty() && !s.vowel && !s.halant;
}

// Where Hindi speakers drop the inherent A. A word's last A goes, unless a cluster carries
// it (सुरेन्द्र, मिश्र); inside the word an A between a sounded vowel and a consonant
// with its own vowel goes (कमला -> KAMLA). `fromRight` reads the word from its end, the
// usual way; the other reading suits names made of two parts (रामनरेश -> RAMNARESH).
std::vector<bool> DroppedVowels(const std::vector<Syllable>& syllables, bool fromRight) {
    const std::size_t n = syllables.size();
    std::vector<bool> dropped(n, false);
    // ...but a final R + consonant is said closed (हर्ष -> HARSH, धर्म -> DHARM).
    const auto closesWord = [](const Syllable& last) {
        return last.cluster.size() == 1 ||
               (last.cluster.size() == 2 && last.cluster[0].code == 0x0930);
    };
    // The last A goes only in a word of two or more syllables that ends in one consonant or in R
    // plus one consonant. सुरेन्द्र ends in the three-letter cluster न्द्र and keeps it.
    if (n >= 2 && Inherent(syllables[n - 1]) && closesWord(syllables[n - 1])) {
        dropped[n - 1] = true;
    }
    const auto sounded = [&](std::size_t i) { return !syllables[i].halant && !dropped[i]; };
    // An inner A drops only when its syllable is one plain consonant with no nasal or visarga, the
    // syllable before it is sounded and carries neither mark, and the syllable after it has a
    // consonant and is sounded.
    const auto mayDrop = [&](std::size_t i) {
        const Syllable& s = syllables[i];
        const Syllable& before = syllables[i - 1];
        const Syllable& after = syllables[i + 1];
        return Inherent(s) && s.cluster.size() == 1 && !s.nasal && !s.visarga && sounded(i - 1) &&
               !before.nasal && !before.visarga && !after.cluster.empty() && sounded(i + 1);
    };
    // A word of one or two syllables has no inner syllable to test.
    if (n < 3) {
        return dropped;
    }
    // Each decision reads the neighbour decided just before it, so one drop blocks the next. From
    // the right, रामनरेश (रा म न रे श) drops न and keeps म, giving RAMNRESH. From the left it
    // drops म and keeps न, giving RAMNARESH.
    if (fromRight) {
        for (std::size_t i = n - 2; i >= 1; --i) {
            dropped[i] = mayDrop(i);
        }
    } else {
        for (std::size_t i = 1; i + 1 < n; ++i) {
            dropped[i] = mayDrop(i);
        }
    }
    return dropped;
}

// प फ ब भ म, the consonants before which a nasal is written M.
bool IsLabial(char32_t c) {
    return c >= 0x092A && c <= 0x092E;
}

struct Scored {
    std::string text;
    int score = 0; // how far from the usual spelling
};

// Caps the alternatives kept after each step, which bounds the work for long names.
constexpr std::size_t kKept = 12;

// Every spelling of a sequence of choices, best first, at most kKept.
std::vector<Scored> Combine(const std::vector<Options>& parts) {
    // Starts from one empty prefix at score 0. A part with k options extends each prefix k ways
    // and adds the option's index to the score. Parts {PH, F} then {A, AA} give PHA 0, PHAA 1, FA
    // 1 and FAA 2, and the stable sort keeps the earlier-built one first among equal scores.
    std::vector<Scored> spellings{{"", 0}};
    for (const Options& options : parts) {
        std::vector<Scored> next;
        for (const Scored& prefix : spellings) {
            for (std::size_t k = 0; k < options.size(); ++k) {
                next.push_back({prefix.text + options[k], prefix.score + static_cast<int>(k)});
            }
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Scored& a, const Scored& b) { return a.score < b.score; });
        // Trimming after every part means later parts only extend the best prefixes so far.
        if (next.size() > kKept) {
            next.resize(kKept);
        }
        spellings = std::move(next);
    }
    return spellings;
}

Options LongIAt(const std::vector<Syllable>& syllables, const std::vector<bool>& dropped,
                std::size_t i) {
    if (i + 1 == syllables.size()) {
        return {"I", "EE", "Y"};
    }
    const Syllable& after = syllables[i + 1];
    const bool closed = dropped[i + 1] || after.halant;
    // A closed syllable before L, SH: SUNIL, JAGDISH; elsewhere EE: GEETA, VINEET.
    const char32_t next = after.cluster.empty() ? 0 : after.cluster.front().code;
    if (closed && (next == 0x0932 || next == 0x0936 || next == 0x0937)) {
        return {"I", "EE"};
    }
    return {"EE", "I"};
}

std::vector<Scored> SpellWordByRule(const std::vector<Syllable>& syllables,
                                    const std::vector<bool>& dropped) {
    std::vector<Options> parts;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const Syllable& s = syllables[i];
        for (std::size_t k = 0; k < s.cluster.size(); ++k) {
            const Letter& letter = s.cluster[k];
            const bool hasNext = k + 1 < s.cluster.size();
            // क्ष and ज्ञ are read as KSH and GY.
            if (!letter.nukta && hasNext && letter.code == 0x0915 &&
                s.cluster[k + 1].code == 0x0937) {
                parts.push_back({"KSH", "X"});
                // Skips the pair's second letter so it is not spelled again.
                ++k;
                continue;
            }
            if (!letter.nukta && hasNext && letter.code == 0x091C &&
                s.cluster[k + 1].code == 0x091E) {
                parts.push_back({"GY"});
                ++k;
                continue;
            }
            Options options = ConsonantSpellings(letter.code, letter.nukta);
            if (k > 0 && letter.code == 0x0935 && !letter.nukta) {
                options = {"W", "V"}; // SWATI, DWIVEDI
            }
            parts.push_back(options);
        }
        if (s.vowel) {
            const bool longI = *s.vowel == 0x0940 || *s.vowel == 0x0908;
            // Only ई written as a sign on a consonant uses the position rule; the independent ई
            // keeps I, EE.
            parts.push_back(longI && !s.cluster.empty() ? LongIAt(syllables, dropped, i)
                                                        : VowelSpellings(*s.vowel));
        } else if (Inherent(s) && !dropped[i]) {
            parts.push_back({"A"});
        }
        if (s.nasal) {
            // The nasal is M when the next syllable starts with a labial (चंपा gives CHAMPA), and
            // N otherwise, including at the word's end.
            const bool beforeLabial = i + 1 < syllables.size() &&
                                      !syllables[i + 1].cluster.empty() &&
                                      IsLabial(syllables[i + 1].cluster.front().code);
            parts.push_back({beforeLabial ? "M" : "N"});
        }
        if (s.visarga) {
            parts.push_back({"H"});
        }
    }
    return Combine(parts);
}

// Names and surnames that families write their own way, not by the letter.
const std::map<Text, Options>& KnownWords() {
    // Built once on first use. Each key is decoded and decomposed the same way as the typed text,
    // so lookups match it.
    static const std::map<Text, Options> table = [] {
        const std::pair<const char*, Options> rows[] = {
            {"सिंह", {"SINGH"}},
            {"नायर", {"NAIR", "NAYAR"}},
            {"शर्मा", {"SHARMA"}},
            {"वर्मा", {"VERMA", "VARMA"}},
            {"गुप्ता", {"GUPTA"}},
            {"श्रीवास्तव", {"SRIVASTAVA", "SHRIVASTAVA", "SRIVASTAV"}},
            {"चौधरी", {"CHAUDHARY", "CHOUDHARY", "CHAUDHARI", "CHAUDHRY"}},
            {"तिवारी", {"TIWARI", "TIWARY"}},
            {"त्रिपाठी", {"TRIPATHI"}},
            {"मिश्रा", {"MISHRA"}},
            {"पांडे", {"PANDEY", "PANDE"}},
            {"पाण्डेय", {"PANDEY"}},
            {"पांडेय", {"PANDEY"}},
            {"दुबे", {"DUBEY", "DUBE"}},
            {"चौबे", {"CHAUBEY", "CHOUBEY"}},
            {"अग्रवाल", {"AGARWAL", "AGRAWAL", "AGGARWAL"}},
            {"सक्सेना", {"SAXENA"}},
            {"कपूर", {"KAPOOR", "KAPUR"}},
            {"अय्यर", {"IYER", "AIYAR"}},
            {"रेड्डी", {"REDDY"}},
            {"पिल्लई", {"PILLAI"}},
            {"राव", {"RAO"}},
            {"शाह", {"SHAH"}},
            {"बनर्जी", {"BANERJEE"}},
            {"चटर्जी", {"CHATTERJEE"}},
            {"मुखर्जी", {"MUKHERJEE"}},
            {"गोयल", {"GOYAL", "GOEL"}},
            {"जैन", {"JAIN"}},
            {"शुक्ला", {"SHUKLA"}},
            {"बोस", {"BOSE"}},
            {"सिन्हा", {"SINHA"}},
            {"श्री", {"SHRI", "SRI", "SHREE"}},
            {"लक्ष्मी", {"LAKSHMI", "LAXMI"}},
            {"पूजा", {"POOJA", "PUJA"}},
            {"पूनम", {"POONAM", "PUNAM"}},
            {"कृष्ण", {"KRISHNA", "KRISHAN"}},
            {"नारायण", {"NARAYAN", "NARAYANA"}},
            {"भाटिया", {"BHATIA", "BHATIYA"}},
            {"मल्होत्रा", {"MALHOTRA"}},
            {"बच्चन", {"BACHCHAN", "BACHAN"}},
            {"मेनन", {"MENON"}},
            {"दत्त", {"DUTT", "DATTA", "DATT"}},
            {"दत्ता", {"DUTTA", "DATTA"}},
        };
        std::map<Text, Options> built;
        for (const auto& [word, spellings] : rows) {
            built.emplace(Decompose(*Decode(word)), spellings);
        }
        return built;
    }();
    return table;
}

// The last parts of names made of two (अमर|नाथ, राम|नरेश, भग|वती): each part keeps the
// vowels it has on its own.
const std::vector<std::pair<Text, Options>>& KnownEndings() {
    // SpellInParts tries the endings in this order, and the first one that fits wins.
    static const std::vector<std::pair<Text, Options>> endings = [] {
        const std::pair<const char*, Options> rows[] = {
            {"वती", {"WATI", "VATI"}}, {"नाथ", {"NATH"}},
            {"नरेश", {"NARESH"}},       {"प्रसाद", {"PRASAD"}},
            {"प्रकाश", {"PRAKASH"}},    {"कुमार", {"KUMAR"}},
            {"शेखर", {"SHEKHAR"}},      {"किशोर", {"KISHORE", "KISHOR"}},
            {"मोहन", {"MOHAN"}},       {"नारायण", {"NARAYAN"}},
            {"प्रीत", {"PREET"}},
        };
        std::vector<std::pair<Text, Options>> built;
        for (const auto& [ending, spellings] : rows) {
            built.emplace_back(Decompose(*Decode(ending)), spellings);
        }
        return built;
    }();
    return endings;
}

std::vector<Scored> SpellWord(const Text& word);

// A word that ends in a known part (at least one letter before it) is spelled in two.
std::optional<std::vector<Scored>> SpellInParts(const Text& word) {
    for (const auto& [ending, spellings] : KnownEndings()) {
        // The word must be longer than the ending, so a word that is only an ending, such as
        // नारायण, falls through to KnownWords.
        if (word.size() <= ending.size() || !word.ends_with(ending)) {
            continue;
        }
        const Text head = word.substr(0, word.size() - ending.size());
        // The head must end in a letter, a virama, a nukta or a vowel sign; a head ending in an
        // anusvara or another sign is not split.
        if (!IsConsonant(head.back()) && head.back() != kVirama && head.back() != kNukta &&
            !IsVowelSign(head.back()) && !IsIndependentVowel(head.back())) {
            continue;
        }
        if (head.back() == kVirama && word[word.size() - ending.size()] != 0x0935) {
            continue; // a cluster is split only before व (सरस्|वती)
        }
        std::vector<Scored> spelled;
        // Every head spelling is joined to every ending option with their scores added. This list
        // is sorted but not cut to kKept.
        for (const Scored& first : SpellWord(head)) {
            for (std::size_t k = 0; k < spellings.size(); ++k) {
                spelled.push_back({first.text + spellings[k], first.score + static_cast<int>(k)});
            }
        }
        std::stable_sort(spelled.begin(), spelled.end(),
                         [](const Scored& a, const Scored& b) { return a.score < b.score; });
        return spelled;
    }
    return std::nullopt;
}

// A word read as a common name is written the way that name usually is (सुनीता is read
// SUNEETA by the letter, and written SUNITA): the name's usual spelling goes first.
void PreferUsualSpelling(std::vector<Scored>& spellings) {
    // Only the first spelling that has a usual form counts. That form goes first at the old best
    // score, any copy of it further down is removed, and every other spelling costs one more, so
    // the usual form stays first even against ties.
    for (const Scored& spelling : spellings) {
        const std::optional<std::string> usual =
            NameSpellings::Shipped().UsualSpelling(spelling.text);
        if (!usual) {
            continue;
        }
        const int best = spellings.empty() ? 0 : spellings.front().score;
        std::erase_if(spellings, [&usual](const Scored& s) { return s.text == *usual; });
        for (Scored& other : spellings) {
            ++other.score;
        }
        spellings.insert(spellings.begin(), Scored{*usual, best});
        return;
    }
}

std::vector<Scored> SpellWordByLetters(const Text& word) {
    const std::vector<Syllable> syllables = SyllablesOf(word);
    // Three readings of the same syllables are spelled: from the right at cost 0, from the left at
    // cost 1, and with every inner A sounded at cost 2. A reading equal to the usual one is not
    // spelled twice.
    const std::vector<bool> usualReading = DroppedVowels(syllables, true);
    std::vector<Scored> spellings = SpellWordByRule(syllables, usualReading);
    const std::vector<bool> otherReading = DroppedVowels(syllables, false);
    if (otherReading != usualReading) {
        for (Scored& other : SpellWordByRule(syllables, otherReading)) {
            spellings.push_back({other.text, other.score + 1});
        }
    }
    // Every inner A sounded (नारायणन -> NARAYANAN): South Indian names keep them.
    std::vector<bool> fullReading(usualReading.size(), false);
    // The full reading keeps only the usual decision for the last syllable.
    if (!usualReading.empty()) {
        fullReading.back() = usualReading.back();
    }
    if (fullReading != usualReading) {
        for (Scored& full : SpellWordByRule(syllables, fullReading)) {
            spellings.push_back({full.text, full.score + 2});
        }
    }
    // The same spelling keeps its best place.
    std::stable_sort(spellings.begin(), spellings.end(),
                     [](const Scored& a, const Scored& b) { return a.score < b.score; });
    std::set<std::string> seen;
    // After the stable sort, the first copy of a text is its cheapest, so later copies are erased.
    // Empty texts go too, which leaves a word with no letters with no spelling at all.
    std::erase_if(spellings, [&seen](const Scored& s) {
        return s.text.empty() || !seen.insert(s.text).second;
    });
    return spellings;
}

std::vector<Scored> SpellWord(const Text& word) {
    // Known endings are tried before known words, then the letter rules, and only the letter
    // rules' result is re-ordered by PreferUsualSpelling.
    if (auto parts = SpellInParts(word)) {
        return *parts;
    }
    const auto known = KnownWords().find(word);
    if (known != KnownWords().end()) {
        std::vector<Scored> spellings;
        for (std::size_t k = 0; k < known->second.size(); ++k) {
            // Table options cost their index, so the first costs 0.
            spellings.push_back({known->second[k], static_cast<int>(k)});
        }
        return spellings;
    }
    std::vector<Scored> spellings = SpellWordByLetters(word);
    PreferUsualSpelling(spellings);
    return spellings;
}

// Only U+0020 separates words, and runs of blanks give no empty words.
std::vector<Text> SplitWords(const Text& text) {
    std::vector<Text> words;
    Text word;
    for (const char32_t c : text) {
        if (c == U' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

bool IsControl(char32_t c) {
    // C0 and C1 controls, DEL, and the Unicode line and paragraph separators.
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// A name in Devanagari holds no other script, no sign but blanks and points, and a letter.
Result<> CheckDevanagariName(const Text& text) {
    // The first offending character decides the reason. A Latin letter, or any non-ASCII character
    // outside the Devanagari block, mixes scripts. Any other ASCII except blank and full stop,
    // such as a digit, is refused as not spelled.
    for (const char32_t c : text) {
        const bool latin = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        if (latin || (c >= 0x80 && !IsDevanagari(c))) {
            return Refused{messages::kNameMixesScripts};
        }
        if (c < 0x80 && c != U' ' && c != U'.') {
            return Refused{messages::kNameNotSpelled};
        }
    }
    if (std::none_of(text.begin(), text.end(),
                     [](char32_t c) { return IsConsonant(c) || IsIndependentVowel(c); })) {
        return Refused{messages::kNameHasNoLetter};
    }
    return {};
}

// The words' spellings put together, the best first (at most kKept of them).
std::vector<Scored> SpellWords(const Text& text) {
    std::vector<Scored> names{{"", 0}};
    for (const Text& word : SplitWords(text)) {
        Text letters;
        std::string dots;
        // Full stops are taken out before spelling and appended after each spelling of the word,
        // so श्री. gives SHRI. with its stop.
        for (const char32_t c : word) {
            c == U'.' ? dots.push_back('.') : letters.push_back(c);
        }
        std::vector<Scored> spellings = SpellWord(letters);
        if (spellings.empty()) {
            continue; // a word of marks only adds nothing
        }
        std::vector<Scored> next;
        for (const Scored& name : names) {
            for (const Scored& spelling : spellings) {
                // Each name so far is joined with a blank to each spelling of the word, with
                // scores added; the first word gets no leading blank.
                next.push_back({name.text + (name.text.empty() ? "" : " ") + spelling.text + dots,
                                name.score + spelling.score});
            }
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Scored& a, const Scored& b) { return a.score < b.score; });
        if (next.size() > kKept) {
            next.resize(kKept);
        }
        names = std::move(next);
    }
    return names;
}

} // namespace

bool HasDevanagari(std::string_view utf8) {
    // Malformed UTF-8 counts as having no Devanagari.
    const auto text = Decode(utf8);
    return text && std::any_of(text->begin(), text->end(), IsDevanagari);
}

Result<NameSpelling> SpellName(std::string_view utf8) {
    const std::optional<Text> decoded = Decode(utf8);
    if (!decoded) {
        return Refused{messages::kNameNotSpelled};
    }
    // The control check runs on the decoded text, before the length limit and before decomposing.
    if (std::any_of(decoded->begin(), decoded->end(), IsControl)) {
        return Refused{messages::kNameHasControlCharacter};
    }
    // The limit counts code points of the text as typed, before Decompose changes its length.
    if (decoded->size() > kMaxSpellingInput) {
        return Refused{messages::kNameTooLong};
    }
    const Text text = Decompose(*decoded);
    // Input of only blanks, or only joiners that Decompose removed, asks for a name.
    if (std::none_of(text.begin(), text.end(), [](char32_t c) { return c != U' '; })) {
        return Refused{messages::kTypeYourName};
    }
    if (std::none_of(text.begin(), text.end(), IsDevanagari)) {
        // A name in Roman letters is its own spelling; the name check judges its letters.
        if (utf8.size() > kMaxSpelledName) {
            return Refused{messages::kNameTooLong};
        }
        // The Roman name's limit was checked on its UTF-8 bytes, and the spelling returned is the
        // input exactly as given, not decomposed.
        NameSpelling spelling;
        spelling.spellings.emplace_back(utf8);
        return spelling;
    }
    if (const Result<> written = CheckDevanagariName(text); !written.ok()) {
        return Refused{written.reason()};
    }
    NameSpelling spelling;
    spelling.devanagari = true;
    // Any single spelling longer than kMaxSpelledName refuses the whole name.
    for (const Scored& name : SpellWords(text)) {
        if (name.text.size() > kMaxSpelledName) {
            return Refused{messages::kNameTooLong};
        }
        spelling.spellings.push_back(name.text);
    }
    return spelling;
}

} // namespace ori9

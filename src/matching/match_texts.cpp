/*
 * Looks up the display texts of a match verdict by its key base in a fixed four-row table, and
 * supplies the couple's captions and sign names. VerdictTitle and VerdictBanner both go through
 * Find and return empty results for a key base not in the table. English texts are used as
 * written, while Hindi texts pass through HindiText each time they are asked for, except the
 * captions, which are converted once.
 */
#include "matching/match_texts.h"

#include "core/hindi_text.h"
#include "core/sun_sign.h"

namespace ori9 {

namespace {

// One row per key base: how far the banner is indented, and for each language the title, the
// banner and how many characters long the banner's underline is.
struct VerdictTexts {
    std::string_view keyBase;
    int indent;
    const char* englishTitle;
    const char* englishBanner;
    std::size_t englishRule;
    const char* hindiTitle;
    const char* hindiBanner;
    std::size_t hindiRule;
};

// Hindi texts are written in Devanagari and turned into the Hindi font bytes where they
// are used (the font draws "*" as the title's ornament); 0xC4 is the font's underline.
constexpr std::array<VerdictTexts, 4> kVerdicts = {{
    {"EXECL", 39, "** EXECELLENT **", "E X C E L L E N T   100 %", 20, "** उत्तम **",
     "उत्तम  -  100 %", 8},
    {"RECO1", 34, "** RECOMMENDED **", "R E C O M M E N D E D   50 %", 23, "** संस्तुति योग्य **",
     "संस्तुति योग्य  -  50 %", 11},
    {"RECO2", 34, "** RECOMMENDED **", "R E C O M M E N D E D   50 %", 23, "** संस्तुति योग्य **",
     "संस्तुति योग्य  -  50 %", 11},
    {"RECON", 29, "** NOT RECOMMENDED **", "N O T  -  R E C O M M E N D E D   0 %", 30,
     "** संस्तुति योग्य नहीं **", "संस्तुति योग्य नहीं -  0 %", 11},
}};

// Linear search over the four rows. It returns a pointer into the static table, which stays valid
// for the whole run, or nullptr when no key base is equal. RECO1 and RECO2 carry identical texts.
const VerdictTexts* Find(std::string_view keyBase) {
    for (const VerdictTexts& texts : kVerdicts) {
        if (texts.keyBase == keyBase) {
            return &texts;
        }
    }
    return nullptr;
}

} // namespace

std::string VerdictTitle(std::string_view keyBase, Language language) {
    const VerdictTexts* texts = Find(keyBase);
    if (!texts) {
        return {};
    }
    return language == Language::English ? texts->englishTitle : HindiText(texts->hindiTitle);
}

std::array<std::string, 2> VerdictBanner(std::string_view keyBase, Language language) {
    const VerdictTexts* texts = Find(keyBase);
    if (!texts) {
        return {};
    }
    // The same indent goes before both lines so the underline starts under the banner; for RECON
    // in English that is 29 spaces, then 30 '=' signs under the banner.
    const std::string indent(static_cast<std::size_t>(texts->indent), ' ');
    if (language == Language::English) {
        return {indent + texts->englishBanner, indent + std::string(texts->englishRule, '=')};
    }
    return {indent + HindiText(texts->hindiBanner), indent + std::string(texts->hindiRule, '\xC4')};
}

// Static locals are built on the first call only, so the returned reference stays valid and the
// Hindi captions are converted once.
const CoupleCaptions& CoupleCaptionsIn(Language language) {
    static const CoupleCaptions english{"MATCHING REPORT", "Name", "Date of Birth", "Sign",
                                        "Number",          "Male", "Female",        "Birth No."};
    static const CoupleCaptions hindi{
        HindiText("मिलान का फल"), HindiText("नाम"), HindiText("जन्म तिथि"), HindiText("राशि"),
        HindiText("जन्मांक"),       HindiText("पुरुष"), HindiText("स्त्री"),     HindiText("जन्मांक")};
    return language == Language::English ? english : hindi;
}

// SunSignOf picks the sign from day and month alone; the year plays no part.
std::string SignName(int day, int month, Language language) {
    const SunSign& sign = SunSignOf(day, month);
    return language == Language::English ? std::string(sign.englishName)
                                         : HindiText(sign.hindiName);
}

} // namespace ori9

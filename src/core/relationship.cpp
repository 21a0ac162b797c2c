/*
 * Maps a birth number and a second number, each 1-9, to a verdict through a fixed grid, and gives
 * the texts shown for that verdict in English or Hindi. Relationship reads one letter from the
 * birth number's row, and VerdictCode turns a verdict back into that letter. The Hindi texts go
 * through HindiText, except the kHindiYour prefix, which Suggestion places in front unchanged.
 */
#include "core/relationship.h"

#include "core/hindi_text.h"

#include <array>
#include <string_view>

namespace ori9 {

namespace {

// Row: birth number 1-9; column: the number 1-9. Deliberately not symmetric
// (5 finds 9 favourable but 9 finds 5 neutral; likewise 7 and 6).
constexpr std::array<std::string_view, 9> kRelationshipGrid = {
    "FNNFNUUFN", // 1
    "NFNNUNFNF", // 2
    "NNFUFFNUF", // 3
    "FNUFUNNFN", // 4
    "NUFUFNNNF", // 5
    "UNFNNFNUF", // 6
    "UFNNNFFNU", // 7
    "FNUFNUNFN", // 8
    "NFFNNFUNF", // 9
};

// Indexed by birth number minus one; the entries for 1 and 4 are the same.
constexpr std::array<std::string_view, 9> kSuggestionsEnglish = {
    "Your Favourable Numbers Are 1 & 4",       "Your Favourable Numbers Are 2, 7 & 9",
    "Your Favourable Numbers Are 3, 5, 6 & 9", "Your Favourable Numbers Are 1 & 4",
    "Your Favourable Numbers Are 3, 5 & 9",    "Your Favourable Numbers Are 3, 6 & 9",
    "Your Favourable Numbers Are 2, 6 & 7",    "Your Favourable Numbers Are 1, 4 & 8",
    "Your Favourable Numbers Are 2, 3, 6 & 9",
};

// The favourable numbers in Hindi. "आपके" keeps the old font's own spelling of it
// ("AaPako", with the half-pa glyph), which the encoder writes another way.
constexpr std::string_view kHindiYour = "AaPako";
// Each entry starts with a space and continues the sentence after kHindiYour.
constexpr std::array<const char*, 9> kSuggestionsHindi = {
    " लिए शुभ अंक 1 और 4 हैं।",    " लिए शुभ अंक 2, 7 और 9 हैं।", " लिए शुभ अंक 3, 5, 6 और 9 हैं।",
    " लिए शुभ अंक 1 और 4 हैं।",    " लिए शुभ अंक 3, 5 और 9 हैं।", " लिए शुभ अंक 3, 6 और 9 हैं।",
    " लिए शुभ अंक 2, 6 और 7 हैं।", " लिए शुभ अंक 1, 4 और 8 हैं।", " लिए शुभ अंक 2, 3, 6 और 9 हैं।",
};

} // namespace

char VerdictCode(Verdict verdict) {
    switch (verdict) {
    case Verdict::Favourable:
        return 'F';
    case Verdict::Unfavourable:
        return 'U';
    case Verdict::Neutral:
        // Neutral, and any value outside the three cases, gives 'N'.
        break;
    }
    return 'N';
}

Verdict Relationship(int birthNumber, int number) {
    // Any number outside 1-9, such as the 0 of a refused name, gives Neutral without reading the
    // grid.
    if (birthNumber < 1 || birthNumber > 9 || number < 1 || number > 9) {
        return Verdict::Neutral;
    }
    // For birth 5 and number 9, row "NUFUFNNNF", column 9 is 'F', so Favourable. For birth 9 and
    // number 5, row "NFFNNFUNF", column 5 is 'N', so Neutral.
    const char code = kRelationshipGrid[static_cast<std::size_t>(birthNumber - 1)]
                                       [static_cast<std::size_t>(number - 1)];
    // Any letter other than F or U reads as Neutral.
    return code == 'F'   ? Verdict::Favourable
           : code == 'U' ? Verdict::Unfavourable
                         : Verdict::Neutral;
}

std::string VerdictSentence(Verdict verdict, Language language) {
    if (language == Language::English) {
        switch (verdict) {
        case Verdict::Favourable:
            // The English sentences all begin with a space.
            return " Number is FAVOURABLE to your Birth Number";
        case Verdict::Unfavourable:
            return " Number is UN-FAVOURABLE to your Birth Number";
        case Verdict::Neutral:
            break;
        }
        // Reached for Neutral and for any value outside the three cases.
        return " Number is NEUTRAL to your Birth Number";
    }
    switch (verdict) {
    case Verdict::Favourable:
        return HindiText(" जन्मांक के अनुसार आपका नंबर शुभ है।");
    case Verdict::Unfavourable:
        return HindiText(" जन्मांक के अनुसार आपका नंबर अशुभ है।");
    case Verdict::Neutral:
        break;
    }
    return HindiText(" जन्मांक के अनुसार आपका नंबर सम है।");
}

std::string ShortVerdictWord(Verdict verdict, Language language) {
    const bool english = language == Language::English;
    switch (verdict) {
    case Verdict::Favourable:
        return english ? "Favourable" : HindiText("शुभ");
    case Verdict::Unfavourable:
        return english ? "Un-Favourable" : HindiText("अशुभ");
    case Verdict::Neutral:
        break;
    }
    return english ? "Neutral" : HindiText("सम");
}

std::string Suggestion(int birthNumber, Language language) {
    // Outside 1-9 the suggestion is empty.
    if (birthNumber < 1 || birthNumber > 9) {
        return {};
    }
    const auto index = static_cast<std::size_t>(birthNumber - 1);
    if (language == Language::English) {
        return std::string(kSuggestionsEnglish[index]);
    }
    // kHindiYour is used as written, without HindiText, ahead of the converted rest.
    return std::string(kHindiYour) + HindiText(kSuggestionsHindi[index]);
}

} // namespace ori9

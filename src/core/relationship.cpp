#include "core/relationship.h"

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

// Hindi suggestions use byte 0x82, which the Hindi font draws as a comma.
constexpr std::array<std::string_view, 9> kSuggestionsEnglish = {
    "Yours Favourable Numbers Are 1 & 4",       "Yours Favourable Numbers Are 2, 7 & 9",
    "Yours Favourable Numbers Are 3, 5, 6 & 9", "Yours Favourable Numbers Are 1 & 4",
    "Yours Favourable Numbers Are 3, 5 & 9",    "Yours Favourable Numbers Are 3, 6 & 9",
    "Yours Favourable Numbers Are 2, 6 & 7",    "Yours Favourable Numbers Are 1, 4 & 8",
    "Yours Favourable Numbers Are 2, 3, 6 & 9",
};

constexpr std::array<std::string_view, 9> kSuggestionsHindi = {
    "AaPako ilayao SauBa AMk 1 AaOr 4 hOM.",
    "AaPako ilayao SauBa AMk 2\x82 7 AaOr 9 hOM.",
    "AaPako ilayao SauBa AMk 3\x82 5\x82 6 AaOr 9 hOM.",
    "AaPako ilayao SauBa AMk 1 AaOr 4 hOM.",
    "AaPako ilayao SauBa AMk 3\x82 5 AaOr 9 hOM.",
    "AaPako ilayao SauBa AMk 3\x82 6 AaOr 9 hOM.",
    "AaPako ilayao SauBa AMk 2\x82 6 AaOr 7 hOM.",
    "AaPako ilayao SauBa AMk 1\x82 4 AaOr 8 hOM.",
    "AaPako ilayao SauBa AMk 2\x82 3\x82 6 AaOr 9 hOM.",
};

} // namespace

char VerdictCode(Verdict verdict) {
    switch (verdict) {
    case Verdict::Favourable:
        return 'F';
    case Verdict::Unfavourable:
        return 'U';
    case Verdict::Neutral:
        break;
    }
    return 'N';
}

Verdict Relationship(int birthNumber, int number) {
    if (birthNumber < 1 || birthNumber > 9 || number < 1 || number > 9) {
        return Verdict::Neutral;
    }
    const char code = kRelationshipGrid[static_cast<std::size_t>(birthNumber - 1)]
                                       [static_cast<std::size_t>(number - 1)];
    return code == 'F'   ? Verdict::Favourable
           : code == 'U' ? Verdict::Unfavourable
                         : Verdict::Neutral;
}

std::string VerdictSentence(Verdict verdict, Language language) {
    if (language == Language::English) {
        switch (verdict) {
        case Verdict::Favourable:
            return " Number is FAVOURABLE to your Birth Number";
        case Verdict::Unfavourable:
            return " Number is UN-FAVOURABLE to your Birth Number";
        case Verdict::Neutral:
            break;
        }
        return " Number is NEUTRAL to your Birth Number";
    }
    switch (verdict) {
    case Verdict::Favourable:
        return " janmaaMk ko Anausaar Aapka nambar SauBa hO.";
    case Verdict::Unfavourable:
        return " janmaaMk ko Anausaar Aapka nambar ASauBa hO.";
    case Verdict::Neutral:
        break;
    }
    return " janmaaMk ko Anausaar Aapka nambar sama hO.";
}

std::string ShortVerdictWord(Verdict verdict, Language language) {
    const bool english = language == Language::English;
    switch (verdict) {
    case Verdict::Favourable:
        return english ? "Favourable" : "SauBa";
    case Verdict::Unfavourable:
        return english ? "Un-Favourable" : "ASauBa";
    case Verdict::Neutral:
        break;
    }
    return english ? "Neutral" : "sama";
}

std::string Suggestion(int birthNumber, Language language) {
    if (birthNumber < 1 || birthNumber > 9) {
        return {};
    }
    const auto index = static_cast<std::size_t>(birthNumber - 1);
    return std::string(language == Language::English ? kSuggestionsEnglish[index]
                                                     : kSuggestionsHindi[index]);
}

} // namespace ori9

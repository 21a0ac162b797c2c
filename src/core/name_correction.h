#pragma once

#include "core/language.h"
#include "core/relationship.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// A spelling of a client's name that corrects its numbers: its total is not a bad number
// and its name number is favourable to the birth number.
struct NameCandidate {
    std::string name;
    int changes = 0; // sound-keeping edits from the name as given (0: the name itself)
    int total = 0;
    int nameNumber = 0;
    Verdict verdict = Verdict::Favourable;
    std::vector<std::string> changedWords; // the words of `name` that differ from the given
    std::vector<std::size_t> changedAt;    // byte offsets in `name` of the letters changed
    int unusualness = 0;                   // how far from everyday spellings (0: usual)
    int unwrittenWords = 0;                // changed words that are no spelling people write
    std::vector<std::string> edits;        // each change as "KSH → X", first word first
    std::vector<std::size_t> editWords;    // for each of `edits`, the index of its word
};

inline constexpr std::size_t kDefaultCandidateLimit = 20;
inline constexpr std::size_t kMaxCandidateLimit = 200;
inline constexpr int kMaxNameChanges = 3;

struct NameCorrectionOptions {
    std::size_t limit = kDefaultCandidateLimit; // capped at kMaxCandidateLimit
    bool changeSurname = false; // the last word of a name of two or more words may change
};

// Spellings of the same name that a listener would not hear as different: a lengthened
// vowel (A - AA, I - EE or II, U - OO; not an I or U opening a word), a silent H after
// T D B G K before a vowel, a final H after A, a doubled consonant between vowels or at
// the end of a word, the reverse of each, and the natural substitutions of the spelling
// table (KSH - X, EE - I, PH - F, V - W, MOHAMMED - MOHAMMAD, ...; see NameSpellings).
// No spelling with a letter three times or opening with a doubled vowel other than AA
// that the name did not have. At most kMaxNameChanges edits; no word is added, dropped or
// given an initial, and the surname keeps its spelling unless `changeSurname`. Only
// spellings whose total is not a bad number and whose name number is favourable to the
// birth number are kept (the name itself first when it qualifies). Ranked by spellings
// people really write first (fewest `unwrittenWords`), then the number of changes, then
// the least unusual spelling, then changes in the first name before later words, then
// alphabetically. Empty when the name is refused or the birth number is not 1-9.
std::vector<NameCandidate> SuggestNames(std::string_view name, int birthNumber,
                                        const NameCorrectionOptions& options);
std::vector<NameCandidate> SuggestNames(std::string_view name, int birthNumber,
                                        std::size_t limit = kDefaultCandidateLimit);

// What was changed in the name as given to spell `candidate`, word by word, in `language`
// (UTF-8; the letters and the arrow are the same in both): "KSH → X in LAKSHMI; A → AA in
// NARAYANAN", "LAKSHMI में KSH → X"; "The name as given" ("दिया गया नाम, कोई बदलाव
// नहीं") for a candidate without a change.
std::string ChangesText(std::string_view givenName, const NameCandidate& candidate,
                        Language language);
// The same, a line for each word changed (one line for a candidate without a change).
std::vector<std::string> ChangesByWord(std::string_view givenName, const NameCandidate& candidate,
                                       Language language);

} // namespace ori9

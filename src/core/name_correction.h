#pragma once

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
    int changes = 0; // small edits from the name as given (0: the name itself)
    int total = 0;
    int nameNumber = 0;
    Verdict verdict = Verdict::Favourable;
};

inline constexpr std::size_t kDefaultCandidateLimit = 20;
inline constexpr std::size_t kMaxCandidateLimit = 200;
inline constexpr int kMaxNameChanges = 3;

// Spellings of the same name that a client could plausibly adopt, made of small edits to
// each word on its own (a doubled letter, an added or dropped vowel - A E I O U Y, or H
// after a consonant) and an added first or middle initial; at most kMaxNameChanges edits
// in all. Only spellings with a good total that is favourable to the birth number are
// kept. Ranked by the number of changes, then by how much the verdict improves on the
// name as given, then alphabetically; at most `limit` of them (capped at
// kMaxCandidateLimit). Empty when the name is refused or the birth number is not 1-9.
std::vector<NameCandidate> SuggestNames(std::string_view name, int birthNumber,
                                        std::size_t limit = kDefaultCandidateLimit);

} // namespace ori9

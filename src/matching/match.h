#pragma once

#include "core/date.h"
#include "core/language.h"

#include <string>

namespace ori9 {

// The couple's verdict: sun signs of one group give 50 points, a woman's birth number
// in the man's row of the number table another 50.
struct MatchResult {
    std::string maleSign;
    std::string femaleSign;
    int maleNumber = 0;
    int femaleNumber = 0;
    int signScore = 0;
    int numberScore = 0;
    int total = 0;
    std::string keyBase; // "EXECL", "RECO1", "RECO2" or "RECON"
    std::string key;     // key base + language code, e.g. "EXECLE"
};

// Whether the woman's birth number suits the man's (read in the man's row only).
bool NumbersMatch(int maleNumber, int femaleNumber);

MatchResult Match(const Date& male, const Date& female, Language language);

} // namespace ori9

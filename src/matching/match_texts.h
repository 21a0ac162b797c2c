// The verdict as the match-making screen and its printout show it: the title and the
// two-line banner of each verdict, in English or in Hindi font bytes.
#pragma once

#include "core/language.h"

#include <array>
#include <string>
#include <string_view>

namespace ori9 {

// "** EXECELLENT **", "** RECOMMENDED **", "** NOT RECOMMENDED **" or the Hindi twins,
// by key base ("EXECL", "RECO1", "RECO2", "RECON"); empty for any other key base.
std::string VerdictTitle(std::string_view keyBase, Language language);

// The banner's two lines (the verdict with its percentage, then its underline).
std::array<std::string, 2> VerdictBanner(std::string_view keyBase, Language language);

// The words around the couple on the screen and in the printout's heading, in the
// language (English text or Hindi font bytes).
struct CoupleCaptions {
    std::string title; // "MATCHING REPORT"
    std::string name;  // the heads of the printout's columns
    std::string dateOfBirth;
    std::string sign;
    std::string number;
    std::string male; // the rows
    std::string female;
    std::string birthNumber; // "Birth No." before a birth number on the screen
};
const CoupleCaptions& CoupleCaptionsIn(Language language);

// The sun sign of a birth day and month as the language names it: "ARIES" or "मेष"
// (font bytes).
std::string SignName(int day, int month, Language language);

// The match-making text file in the data folder.
inline constexpr const char* kMatchFile = "mat.txt";

} // namespace ori9

#pragma once

#include "core/language.h"

#include <string>

namespace ori9 {

// Section keys of the personal report and the files they are read from.
namespace files {
inline constexpr const char* kLuckyEnglish = "LNE.TXT";
inline constexpr const char* kLuckyHindi = "LNH.TXT";
inline constexpr const char* kAlphabet = "ALP.txt";
inline constexpr const char* kGeneral1 = "Gn1.TXT";
inline constexpr const char* kGeneral2 = "Gn2.TXT";
inline constexpr const char* kDetailed = "Gn3.TXT";
inline constexpr const char* kZodiac = "Mrn.TXT";
inline constexpr const char* kRepetition = "REP.TXT";
inline constexpr const char* kYearlyAndDaily = "DMY.TXT";
inline constexpr const char* kMonthly = "mth.TXT";
inline constexpr const char* kDaily = "Dly.TXT";
inline constexpr const char* kShares = "dls.txt";
inline constexpr const char* kMatch = "mat.txt";
} // namespace files

const char* LuckyFile(Language language);

// "LKY" + key number of the lucky number + language code: 7 -> "LKY97E".
std::string LuckyKey(int luckyNumber, Language language);
// "ALP" + first character of the name + language code.
std::string AlphabetKey(char firstCharacter, Language language);
// "GN1"/"GN2"/"GN3" + birth number + language code.
std::string GeneralKey(int reading, int birthNumber, Language language);
std::string RepetitionKey(const std::string& rule, Language language);

} // namespace ori9

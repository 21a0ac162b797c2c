#pragma once

#include <string>

namespace ori9 {

// The twelve sun signs by day and month of birth (the year plays no part).
struct SunSign {
    int keyNumber = 0;       // 1-12: the number in the zodiac reading's key "MRN" + n
    const char* englishName; // as the headings spell it, e.g. "CAPRICORN", "SAGITTARIUS"
    const char* hindiName; // in Devanagari, e.g. "कुम्भ" (HindiText gives the font bytes)
    int element = 0;       // 1 fire, 2 earth, 3 air, 4 water: signs of one group agree
};

const SunSign& SunSignOf(int day, int month);

std::string ZodiacKey(const SunSign& sign, char languageCode); // "MRN2E"

} // namespace ori9

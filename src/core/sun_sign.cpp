/*
 * Finds the sun sign of a day and month by looking the date up in a fixed table of twelve ranges,
 * and builds the key of that sign's zodiac reading.
 */
#include "core/sun_sign.h"

#include <array>

namespace ori9 {

namespace {

struct SignRange {
    int fromMonth, fromDay, toMonth, toDay;
    SunSign sign;
};

// Tested in this order; Capricorn, which runs over the new year, comes last.
constexpr std::array<SignRange, 12> kSigns = {{
    {1, 20, 2, 18, {2, "AQUARIUS", "कुम्भ", 3}},
    {2, 19, 3, 20, {3, "PISCES", "मीन", 4}},
    {3, 21, 4, 20, {4, "ARIES", "मेष", 1}},
    {4, 21, 5, 20, {5, "TAURUS", "वृष", 2}},
    {5, 21, 6, 20, {6, "GEMINI", "मिथुन", 3}},
    {6, 21, 7, 20, {7, "CANCER", "कर्क", 4}},
    {7, 21, 8, 21, {8, "LEO", "सिंह", 1}},
    {8, 22, 9, 22, {9, "VIRGO", "कन्या", 2}},
    {9, 23, 10, 22, {10, "LIBRA", "तुला", 3}},
    {10, 23, 11, 22, {11, "SCORPIO", "वृश्चिक", 4}},
    {11, 23, 12, 20, {12, "SAGITTARIUS", "धनु", 1}},
    {12, 21, 1, 19, {1, "CAPRICORN", "मकर", 2}},
}};

// Makes dates of one calendar year comparable as plain numbers: 14 March gives 314, which falls in
// Pisces between 219 and 320.
int DayOfYearKey(int month, int day) {
    return month * 100 + day;
}

} // namespace

const SunSign& SunSignOf(int day, int month) {
    const int at = DayOfYearKey(month, day);
    // The last entry is left out of the loop because Capricorn's start, 1221, is above its end,
    // 119, so no date could pass both tests. Any date outside the eleven ranges, an invalid one
    // included, ends at Capricorn.
    for (std::size_t i = 0; i + 1 < kSigns.size(); ++i) {
        const SignRange& range = kSigns[i];
        if (at >= DayOfYearKey(range.fromMonth, range.fromDay) &&
            at <= DayOfYearKey(range.toMonth, range.toDay)) {
            return range.sign;
        }
    }
    return kSigns.back().sign; // 21 December to 19 January
}

std::string ZodiacKey(const SunSign& sign, char languageCode) {
    return "MRN" + std::to_string(sign.keyNumber) + languageCode;
}

} // namespace ori9

/*
 * Scores how well a male and a female birth date match. The pair gets 50 points when both sun
 * signs share an element. It gets 50 more when the female birth number is in the male number's row
 * of the match table. A text key is then chosen from the total and the sign score, and the
 * language code is appended.
 */
#include "matching/match.h"

#include "core/sun_sign.h"

#include <array>
#include <set>

namespace ori9 {

bool NumbersMatch(int maleNumber, int femaleNumber) {
    static const std::array<std::set<int>, 9> kNumberMatchTable = {{
        {1, 2, 4, 8, 9},
        {1, 2, 7, 8},
        {3, 5, 6, 7, 9},
        {1, 4, 6, 8},
        {3, 5, 9},
        {3, 4, 6, 9},
        {2, 3, 6, 7},
        {1, 2, 4, 8},
        {1, 3, 6, 9},
    }};
    // A male number outside 1 to 9 never matches, which also keeps the table index in range.
    if (maleNumber < 1 || maleNumber > 9) {
        return false;
    }
    // For example, male 5 matches female 3, 5 or 9 only. Rows are not symmetric: male 2 matches
    // female 7, but male 7 matches female 2.
    return kNumberMatchTable[static_cast<std::size_t>(maleNumber - 1)].contains(femaleNumber);
}

MatchResult Match(const Date& male, const Date& female, Language language) {
    const SunSign& maleSign = SunSignOf(male.day, male.month);
    const SunSign& femaleSign = SunSignOf(female.day, female.month);
    MatchResult result;
    result.maleSign = maleSign.englishName;
    result.femaleSign = femaleSign.englishName;
    result.maleNumber = BirthNumber(male.day);
    result.femaleNumber = BirthNumber(female.day);
    result.signScore = maleSign.element == femaleSign.element ? 50 : 0;
    result.numberScore = NumbersMatch(result.maleNumber, result.femaleNumber) ? 50 : 0;
    result.total = result.signScore + result.numberScore;
    if (result.total == 100) {
        result.keyBase = "EXECL";
    } else if (result.total == 0) {
        result.keyBase = "RECON";
    } else {
        // When the total is 50, the key tells which half scored: RECO1 for the sign, RECO2 for the
        // number.
        result.keyBase = result.signScore == 50 ? "RECO1" : "RECO2";
    }
    result.key = result.keyBase + LanguageCode(language);
    return result;
}

} // namespace ori9

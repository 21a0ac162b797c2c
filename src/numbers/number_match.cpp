/*
 * Judges a number against a birth number. It scans the number with ScanName and reduces the total
 * by a repeated digit sum. Only when the scan is accepted, the number is non-empty, the reduced
 * value is at least 1 and the birth number lies in 1 to 9 does it add a verdict and sentence, plus
 * a suggestion when the verdict is not favourable.
 */
#include "numbers/number_match.h"

#include "core/digits.h"
#include "core/name_number.h"

namespace ori9 {

NumberMatch MatchNumber(std::string_view number, int birthNumber, Language language) {
    NumberMatch match;
    const NameScan scan = ScanName(number);
    match.total = scan.total;
    match.invalidAt = scan.invalidAt;
    match.reduced = RepeatedDigitSum(scan.total);
    if (!scan.accepted() || number.empty() || match.reduced < 1 || birthNumber < 1 ||
        birthNumber > 9) {
        return match;
    }
    match.verdict = Relationship(birthNumber, match.reduced);
    match.sentence = VerdictSentence(*match.verdict, language);
    if (*match.verdict != Verdict::Favourable) {
        match.suggestion = Suggestion(birthNumber, language);
    }
    return match;
}

} // namespace ori9

/*
 * Derives the destiny number from a date of birth, and words the verdict on a name against it in
 * English or Hindi.
 */
#include "core/destiny_number.h"

#include "core/digits.h"

namespace ori9 {

namespace {

int DigitSum(int n) {
    int sum = 0;
    // Sums the decimal digits of the absolute value; 0 sums to 0. For 15/08/1975 the fields give
    // 6, 8 and 22, a total of 36.
    for (int rest = n < 0 ? -n : n; rest > 0; rest /= 10) {
        sum += rest % 10;
    }
    return sum;
}

} // namespace

DestinyNumber DestinyNumberOf(const Date& birth) {
    DestinyNumber destiny;
    destiny.total = DigitSum(birth.day) + DigitSum(birth.month) + DigitSum(birth.year);
    destiny.number = RepeatedDigitSum(destiny.total);
    return destiny;
}

std::string DestinyVerdictSentence(int destinyNumber, Verdict verdict, Language language) {
    const std::string number = std::to_string(destinyNumber);
    // Any language other than English gets the Hindi sentence, and any verdict that is neither
    // favourable nor unfavourable reads as neutral.
    if (language == Language::English) {
        const char* word = verdict == Verdict::Favourable     ? "FAVOURABLE"
                           : verdict == Verdict::Unfavourable ? "UN-FAVOURABLE"
                                                              : "NEUTRAL";
        return std::string(" Number is ") + word + " to your Destiny Number " + number;
    }
    const char* word = verdict == Verdict::Favourable     ? "शुभ"
                       : verdict == Verdict::Unfavourable ? "अशुभ"
                                                          : "सम";
    return " भाग्यांक " + number + " के अनुसार आपका नंबर " + word + " है।";
}

} // namespace ori9

#pragma once

#include "core/date.h"
#include "core/language.h"
#include "core/relationship.h"

#include <string>

namespace ori9 {

// The destiny number (bhagyank): every digit of the date of birth as "dd/mm/yyyy" added,
// and the total reduced to one digit. 15/08/1975: 1+5+0+8+1+9+7+5 = 36, destiny number 9.
struct DestinyNumber {
    int total = 0;  // the sum of the digits, before reduction
    int number = 0; // the total reduced to 1-9
};

DestinyNumber DestinyNumberOf(const Date& birth);

// The verdict of a name read against the destiny number, as the main screen shows it
// beneath the one against the birth number (UTF-8): " Number is FAVOURABLE to your Destiny
// Number 9", " भाग्यांक 9 के अनुसार आपका नंबर शुभ है।"
std::string DestinyVerdictSentence(int destinyNumber, Verdict verdict, Language language);

} // namespace ori9

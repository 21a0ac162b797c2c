#pragma once

#include "core/date.h"
#include "core/language.h"
#include "core/relationship.h"

#include <string>

namespace ori9 {

// The number of a person for a day: day + month + last two digits of the year of
// birth, plus the same of the day, plus the weekday value of the day, reduced.
int DailyNumber(const Date& birth, const Date& day);

struct DailyReading {
    int weekday = 0;     // Sunday 1 ... Saturday 7
    int dailyNumber = 0; // 1-9
    Verdict verdict = Verdict::Neutral;
};

DailyReading ReadDay(const Date& birth, const Date& day);

// Key of the daily general reading in the daily file: "1-FE", "3-UH" ...
std::string DailyGeneralKey(int dailyNumber, Verdict verdict, Language language);

// The share-market screen: the key of the share list ("NO_4E"), replaced by "CANCEL"
// on a Sunday and by "cancel" on an un-favourable day, and the advice line.
struct ShareAdvice {
    std::string key;
    std::string line; // the screen line, with its leading (and, on Sundays, trailing) blanks
    bool sunday = false;
};

ShareAdvice ShareAdviceForScreen(int dailyNumber, Verdict verdict, int weekday, Language language);

} // namespace ori9

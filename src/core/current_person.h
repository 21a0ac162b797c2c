#pragma once

#include "core/date.h"
#include "core/language.h"

#include <string>

namespace ori9 {

// The person on the main screen as every other screen sees it: the accepted name and its
// numbers, the date of birth, the language and the choice of periods. Screens are given
// this value; none of them reads the main screen's fields.
struct CurrentPerson {
    bool accepted = false;      // the name and the date on the screen are the ones checked
    std::string nameOk;         // name_ok: the accepted name (bytes)
    std::string nameDevanagari; // the name as typed in Devanagari (UTF-8), nameOk its
                                // chosen Roman spelling; empty for a Roman name
    int luckyNumber = 0;        // LKY_NO: the name total
    int birthNumber = 0;        // b_no
    Date dateOfBirth;           // dob
    std::string verdictWord;    // re: the short verdict word (bytes in the language)
    Language language = Language::English;
    bool yearly = false, monthly = false, daily = false;    // the three period boxes
    std::string startYearText, endYearText, startMonthText; // the year and month lists
    std::string dailyFromText, dailyToText;                 // the daily dates, as typed
};

} // namespace ori9

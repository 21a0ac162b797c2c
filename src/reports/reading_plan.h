// The readings of the personal report and the sections each one reads, in one plan that
// the report window's list and the printed report both follow, so the two cannot drift.
#pragma once

#include "core/date.h"
#include "core/language.h"

#include <optional>
#include <string>
#include <vector>

namespace ori9 {

enum class Reading {
    Lucky,
    Alphabet,
    General1,
    General2,
    Detailed,
    Zodiac,
    Repetition,
    Yearly,
    Monthly,
    Daily,
};

// The screen and the paper differ in their headings and in the monthly schedule's years.
enum class Medium { Screen, Paper };

// The person and the period choices of the main screen, as the readings need them.
struct ReadingInputs {
    int luckyNumber = 0;       // LKY_NO
    int birthNumber = 0;       // b_no
    std::string nameOk;        // name_ok (bytes); its first character picks the alphabet reading
    std::string birthDateText; // the main screen's date field, "dd/mm/yyyy"
    Language language = Language::English;
    std::string startYearText, endYearText, startMonthText; // the year and month lists, as text
    std::string dailyFromText, dailyToText;                 // the two daily date fields, as text
    Date today; // the computer's date (the monthly schedule uses it)
};

struct PlannedSection {
    const char* file = nullptr;
    std::string key;
    std::string heading; // the medium's heading; unused on paper for the repetition reading
};

struct PlannedReading {
    Reading reading = Reading::Lucky;
    std::vector<PlannedSection> sections; // in the order they are shown
    // The repetition reading only: false when no digit of the date of birth repeats.
    bool repetition = true;
    // The daily schedule only: the last day listed when the range was longer than the
    // schedule lists.
    std::optional<Date> dailyCutAt;
};

PlannedReading PlanReading(Reading reading, const ReadingInputs& inputs, Medium medium);

// The date of birth as the main screen lets it through: by the date rule alone, which also
// accepts 29/02/1900. nullopt when the field holds no date.
std::optional<Date> ReadBirthDate(std::string_view text);

// A whole number from a year or month list (blanks around it allowed, at most four digits);
// nullopt for an empty list, letters or a sign.
std::optional<int> ReadListNumber(std::string_view text);

} // namespace ori9

#pragma once

#include "core/date.h"
#include "core/language.h"
#include "core/letter_table.h"
#include "core/relationship.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// Why a name is refused. The screens and ori9-cli turn it into their message.
enum class NameRefusal {
    None,
    Empty,            // nothing but blanks was typed
    SpecialCharacter, // a character outside the letter table
    AddsUpToZero,     // only dots, brackets and zeros: nothing to count
};

// The message for a refusal ("" for None).
const char* NameRefusalText(NameRefusal refusal);

// What the name check makes of a name, before any question is asked.
struct NameReading {
    bool accepted = false;
    int total = 0;      // the name total (lucky number)
    int nameNumber = 0; // the total reduced to one digit
    int keyNumber = 0;
    std::string lkyTag;
    std::string bnoTag;
    bool bad = false;                     // the total is one of the bad numbers
    std::optional<std::size_t> invalidAt; // byte offset of the first refused character
    NameRefusal refusal = NameRefusal::None;
};

// The name read with the given letter table. The bad numbers and the keys of the readings
// are the program's own lists, written for its own table, whichever table gave the total.
NameReading ReadName(std::string_view name, LetterTable table = LetterTable::Chaldean);

// Everything the main screen shows for a name and a date of birth, plus the keys of
// the zodiac and repetition readings.
struct PersonReading {
    NameReading name;
    int birthNumber = 0;
    Verdict verdict = Verdict::Neutral;
    std::string sentence;    // verdict sentence in the language (Hindi font bytes for Hindi)
    std::string verdictWord; // the short word kept in `re`
    std::string suggestion;  // favourable numbers; empty when the name is favourable
    std::string sign;        // English sign name
    std::string zodiacKey;
    std::vector<std::string> repetitionKeys; // with language code, in rule order
};

PersonReading ReadPerson(const NameReading& name, const Date& birth, Language language);

} // namespace ori9

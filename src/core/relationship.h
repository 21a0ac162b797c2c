#pragma once

#include "core/language.h"

#include <string>

namespace ori9 {

// How a number stands to a birth number; also the class of a day.
enum class Verdict { Favourable, Neutral, Unfavourable };

char VerdictCode(Verdict verdict); // 'F', 'N' or 'U'

// Reads the relationship table in the row of the birth number. A birth number or a
// number outside 1-9 is neutral.
Verdict Relationship(int birthNumber, int number);

// The verdict sentence shown in the result box (English text, or Hindi font bytes).
// All six sentences begin with one space.
std::string VerdictSentence(Verdict verdict, Language language);

// The short verdict word kept in `re`: "Favourable", "Un-Favourable", "Neutral", or
// their Hindi twins.
std::string ShortVerdictWord(Verdict verdict, Language language);

// The favourable numbers suggested for a birth number 1-9; empty outside 1-9.
std::string Suggestion(int birthNumber, Language language);

} // namespace ori9

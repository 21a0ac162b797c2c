// The fixed headings, captions and notes of the on-screen personal report.
// Every text is a byte string: Windows-1252 in English, Hindi font bytes in Hindi.
#pragma once

#include "core/date.h"
#include "core/language.h"
#include "core/sun_sign.h"

#include <string>
#include <string_view>

namespace ori9 {

namespace captions {
inline constexpr const char* kOnScreen = "Predictions on Screen";
inline constexpr const char* kLucky = "Predictions for Lucky Number";
inline constexpr const char* kAlphabet = "Predictions for First Alphabet";
inline constexpr const char* kGeneral = "General Predictions";
inline constexpr const char* kDetailed = "Detailed Predictions";
inline constexpr const char* kZodiac = "Zodiac-Sign Predictions";
inline constexpr const char* kYearlyFrom = "Yearly Predictions From "; // + start-year list text
inline constexpr const char* kMonthly = "Monthly Predictions";
inline constexpr const char* kDaily = "Daily Predictions";
inline constexpr const char* kComplete = "COMPLETE PREDICTIONS FOR YOUR BIRTH NUMBER";
} // namespace captions

// The lucky number as given (not reduced to its key number).
std::string LuckyHeading(int luckyNumber, Language language);

// `firstCharacter` is the first byte of the name, or empty for an empty name.
// Only the upper-case letters A-Z count as an alphabet.
std::string AlphabetHeading(std::string_view firstCharacter, Language language);

// The Hindi name of a letter A-Z as the headings quote it; empty for anything else.
std::string HindiLetterName(char letter);

// reading 1 and 2: the general predictions; 3: the detailed predictions.
std::string GeneralHeading(int reading, Language language);

std::string ZodiacHeading(const SunSign& sign, Language language);
// The note that follows the zodiac reading on screen (five leading blanks).
std::string ZodiacScreenNote(Language language);

std::string RepetitionHeading(Language language);
std::string NoRepetitionLine(Language language);

// "dd/mm/yyyy"; in Hindi the separators are the byte 0xC0, a glyph of the Hindi font.
std::string ScreenDate(const Date& date, Language language);

std::string YearlyScreenHeading(const Date& start, Language language);
std::string MonthlyScreenHeading(const Date& start, Language language);
std::string DailyScreenHeading(const Date& day, Language language);

// The headings, notes and dates of the printed report.
std::string PrintedLuckyHeading(int luckyNumber, Language language);
std::string PrintedAlphabetHeading(std::string_view firstCharacter, Language language);
std::string PrintedGeneralHeading(int reading, Language language);
// The zodiac note on paper: the screen's sentence without its leading blanks.
std::string ZodiacPrintedNote(Language language);
std::string PrintedRepetitionHeading(Language language);
// "dd/mm/yyyy"; in Hindi the separators are the byte 0x96.
std::string PrintedDate(const Date& date, Language language);
std::string YearlyPrintedHeading(const Date& start, Language language);
std::string MonthlyPrintedHeading(const Date& start, Language language);
std::string DailyPrintedHeading(const Date& day, Language language);

// The last line of a daily schedule that was cut at its longest: where it ends.
std::string DailyCutNote(const Date& lastDay, Language language);

} // namespace ori9

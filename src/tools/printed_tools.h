// The printouts of the tools: the lucky-day month on one page, and the ranked numbers of a
// screening. Both under the person block and over the letterhead footer.
#pragma once

#include "core/language.h"
#include "print/page_writer.h"
#include "print/print_device.h"
#include "records/letterhead.h"
#include "tools/lucky_calendar.h"
#include "tools/number_screening.h"

#include <string>
#include <vector>

namespace ori9 {

// The class of a day as printed and shown: "Favourable", "Neutral", "Un-Favourable" or
// their Hindi twins (bytes in the language).
std::string DayClassWord(Verdict verdict, Language language);
// The weekday's name in the language (bytes).
std::string WeekdayWord(int weekday, Language language);
// The weekday's short name in the language, as the heads of a month grid: "Sun" or "रवि"
// (bytes).
std::string ShortWeekdayWord(int weekday, Language language);
// A bad line as reported: "You have entered special character  [ # ]" (bytes).
std::string BadLineText(const ScreenedNumber& number);

// One page: the month's heading and every day with its weekday, daily number and class;
// favourable days in blue, un-favourable ones in red. Ends the document.
void PrintLuckyMonth(const std::vector<CalendarDay>& days, int month, int year, Language language,
                     const Letterhead& letterhead, const PersonBlockTexts& person,
                     PrintDevice& device);

// The ranked numbers with total, reduced number and verdict; a bad line with its report.
// Breaks pages as needed and ends the document.
void PrintScreenedNumbers(const std::vector<ScreenedNumber>& numbers, Language language,
                          const Letterhead& letterhead, const PersonBlockTexts& person,
                          PrintDevice& device);

} // namespace ori9

// The printed page of the numbers read beside the name number: the destiny number, the
// Lo Shu grid of the date of birth with its missing and repeated numbers, complete planes
// and readings, and the letter table the name was counted with.
#pragma once

#include "core/date.h"
#include "core/language.h"
#include "core/letter_table.h"
#include "print/page_writer.h"
#include "print/print_device.h"
#include "records/letterhead.h"
#include "texts/number_readings.h"

namespace ori9 {

struct NumbersSheet {
    Date birth;
    bool withDriverAndConductor = false;
    LetterTable table = LetterTable::Chaldean;
    int nameTotal = 0; // the name total in that table
    Language language = Language::English;
    // The name read against the destiny number too (the main screen's choice): its verdict
    // is printed under the numbers.
    bool verdictAgainstDestiny = false;
};

// The line naming the letter table; with the Pythagorean table it says that the bad
// numbers and the readings of the name were written for the program's own table (UTF-8).
std::string LetterTableLine(LetterTable table, Language language);

// The numbers on a page already begun (its person block printed): the heading, the birth,
// destiny and name numbers, the letter table, the grid (never split by a page break), the
// missing and repeated numbers, the complete planes and their readings.
void PrintNumbersSection(PageWriter& writer, const NumbersSheet& sheet,
                         const NumberReadingTable& readings);

// One page or more, with the person block and the footer; ends the document.
void PrintNumbersSheet(const NumbersSheet& sheet, const NumberReadingTable& readings,
                       const Letterhead& letterhead, const PersonBlockTexts& person,
                       PrintDevice& device);

} // namespace ori9

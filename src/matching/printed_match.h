// The printed match report: a heading with the couple and the verdict, the verdict's
// text from the match-making file, and the letterhead footer on a page that has room.
#pragma once

#include "core/date.h"
#include "core/language.h"
#include "matching/match.h"
#include "print/print_device.h"
#include "records/letterhead.h"

#include <string>
#include <vector>

namespace ori9 {

// The couple as typed on the screen (names are bytes).
struct MatchCouple {
    std::string maleName;
    Date maleBirth;
    std::string femaleName;
    Date femaleBirth;
};

// Lines the heading takes (more when a long name goes on below); they count on the page
// like the text lines below them.
inline constexpr int kMatchHeadingLines = 8;
// A page whose line counter has reached this gets neither filler lines nor the footer.
inline constexpr int kMatchFooterLimit = 50;
// Report text: English lines print from this column, at most this many characters.
inline constexpr int kMatchEnglishColumn = 15;
inline constexpr std::size_t kMatchEnglishWidth = 150;
inline constexpr int kMatchHindiColumn = 20;
inline constexpr std::size_t kMatchHindiWidth = 170;

// Prints the report of one couple and ends the document. `text` holds the lines of the
// verdict's section of the match-making file (none when the file has no such section).
// The report never breaks its page: it always carries page number 1.
void PrintMatchReport(const MatchCouple& couple, const MatchResult& result, Language language,
                      const std::vector<std::string>& text, const Letterhead& letterhead,
                      PrintDevice& device);

} // namespace ori9

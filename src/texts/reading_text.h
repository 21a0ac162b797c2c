#pragma once

#include "core/language.h"
#include "core/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// How much of a text line the printed report holds before the line would run into the page
// number's column (118), counted as the report counts columns: characters of English text
// set from column 15, Hindi font bytes set from column 20.
std::size_t PrintedLineWidth(Language language);

// Where a UTF-8 line breaks into printed lines: the byte offsets at which the second, third ...
// printed line starts. A line breaks at the last blank that keeps it within the printed width;
// a line with no such blank is not broken. Empty for a line that fits.
std::vector<std::size_t> PrintedBreaks(std::string_view utf8Line, Language language);

// The printed lines of a UTF-8 line. The blanks at a break are dropped; the leading blanks of
// the line (an emphasis line's mark) begin every printed line of it.
std::vector<std::string> WrapPrintedLine(std::string_view utf8Line, Language language);

// An operator's wording of a reading, made ready to keep: split into lines, each line checked
// to hold no tab or other control character, long lines wrapped into printed lines; or
// refused with the first fault. Every other character is kept as typed.
using PreparedReading = Result<std::vector<std::string>>;

PreparedReading PrepareReading(std::string_view utf8Text, Language language);

// Kept lines as the report reads them: English in Windows-1252, Hindi in Hindi font bytes,
// and a line those bytes cannot show exactly as typed text behind its mark.
std::vector<std::string> ReadingBytes(const std::vector<std::string>& utf8Lines, Language language);

} // namespace ori9

/*
 * Picks lines from a fixed-column text whose six-character key matches one of the given keys, and
 * returns each match's text field in file order.
 */
#include "texts/characteristics.h"

#include "core/text_trim.h"
#include "texts/section_reader.h"

#include <algorithm>

namespace ori9 {

std::vector<std::string> CharacteristicsLines(std::string_view content,
                                              const std::vector<std::string>& keys) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(content)) {
        const std::string_view key = Trim(line.substr(0, 6));
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            continue;
        }
        // Text starts at index 7 and keeps at most 80 characters; a line of seven or fewer
        // characters still counts, as an empty string.
        lines.emplace_back(line.size() > 7 ? line.substr(7, 80) : std::string_view{});
    }
    return lines;
}

} // namespace ori9

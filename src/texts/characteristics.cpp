#include "texts/characteristics.h"

#include "texts/section_reader.h"

#include <algorithm>

namespace ori9 {

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::vector<std::string> CharacteristicsLines(std::string_view content,
                                              const std::vector<std::string>& keys) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(content)) {
        const std::string_view key = TrimSpaces(line.substr(0, 6));
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            continue;
        }
        lines.emplace_back(line.size() > 7 ? line.substr(7, 80) : std::string_view{});
    }
    return lines;
}

} // namespace ori9

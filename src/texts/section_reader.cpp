/*
 * Reads keyed sections from file content. SplitLines cuts the text into lines without their line
 * ends, and IsKeyLine compares a line's first keyWidth characters with the key.
 * ReadSectionFromText walks the lines and switches between outside and inside at each key line,
 * keeping only the lines that fall inside.
 */
#include "texts/section_reader.h"

namespace ori9 {

std::vector<std::string_view> SplitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) {
            end = content.size();
        }
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // Moving past the newline: content that ends in "\n" gives no trailing empty line, and
        // empty content gives no lines at all.
        start = end + 1;
    }
    return lines;
}

bool IsKeyLine(std::string_view line, std::string_view key, std::size_t keyWidth) {
    // substr clamps to the line's length, so with key "ABC" the line "ABC" matches while "ABCD"
    // does not.
    return line.substr(0, keyWidth) == key;
}

Section ReadSectionFromText(std::string_view content, std::string_view key, std::size_t keyWidth) {
    Section section;
    bool inside = false;
    for (std::string_view line : SplitLines(content)) {
        if (IsKeyLine(line, key, keyWidth)) {
            inside = !inside; // a closing line never opens a new section
            continue;
        }
        if (inside) {
            section.lines.emplace_back(line);
        }
    }
    // If inside is still set, the last key line opened a section that nothing closed.
    section.unclosed = inside;
    return section;
}

} // namespace ori9

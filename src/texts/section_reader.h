#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// The lines of one key in a sectioned prediction file. A section opens at a key line
// and closes at the next key line of the same key; a line is a key line when its
// first `keyWidth` characters are exactly the key (so for a short key the line holds
// the key alone). Every section of the key is collected, in file order, and the
// whole file is always read.
struct Section {
    std::vector<std::string> lines;
    bool fileFound = true; // false when the file does not exist or cannot be read
    bool unclosed = false; // the last section ran to the end of the file
};

inline constexpr std::size_t kKeyWidth = 10;

// Splits file content into lines: "\n" ends a line and a "\r" before it is dropped.
std::vector<std::string_view> SplitLines(std::string_view content);

bool IsKeyLine(std::string_view line, std::string_view key, std::size_t keyWidth = kKeyWidth);

// Reads the sections of `key` from the content of a file.
Section ReadSectionFromText(std::string_view content, std::string_view key,
                            std::size_t keyWidth = kKeyWidth);

} // namespace ori9

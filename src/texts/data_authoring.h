#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// Turns the readable sources of the shipped texts into the files the program reads.
// English sources are plain text; Hindi sources are UTF-8 Devanagari and are encoded
// into Hindi font bytes line by line. Key lines (short words of capitals, digits, "_"
// and "-") and empty lines are copied as they are.
struct AuthoringResult {
    std::string bytes;
    std::vector<std::string> problems; // "line 12: ..." for every line that could not be made
};

AuthoringResult BuildEnglishSectioned(std::string_view source);
AuthoringResult BuildHindiSectioned(std::string_view utf8Source);

// Characteristics sources hold "KEY|TEXT" lines. Each becomes one or more fixed-column
// lines: the key padded to six characters, a blank, then at most 80 bytes of text;
// longer texts are wrapped at blanks onto further lines with the same key.
AuthoringResult BuildEnglishCharacteristics(std::string_view source);
AuthoringResult BuildHindiCharacteristics(std::string_view utf8Source);

bool IsSourceKeyLine(std::string_view line);

} // namespace ori9

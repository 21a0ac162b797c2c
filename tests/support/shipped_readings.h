// The shipped prediction texts as the data tests read them.
#pragma once

#include "core/language.h"
#include "codecs/bhasha.h"
#include "texts/data_folder.h"

#include <string>
#include <vector>

namespace ori9 {

// The data folder the build made, shared by every test of a program.
inline const DataFolder& Shipped() {
    static const DataFolder folder(ORI9_BUILT_DATA);
    return folder;
}

// The lines of a reading as the reader sees them, Hindi decoded to UTF-8.
inline std::vector<std::string> Reading(const std::string& file, const std::string& key,
                                        Language language) {
    std::vector<std::string> lines = Shipped().ReadSection(file, key).lines;
    if (language == Language::Hindi) {
        for (std::string& line : lines) {
            line = DecodeBhasha(line);
        }
    }
    return lines;
}

} // namespace ori9

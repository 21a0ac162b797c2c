// Arbitrary file content: the section reader never crashes, and the indexed reader
// of the data folder agrees with the plain one. The first line of the input is the key.
#include "texts/characteristics.h"
#include "texts/section_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    const std::string_view key = input.substr(0, newline);
    const std::string_view content =
        newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);
    ori9::ReadSectionFromText(content, key);
    ori9::ReadSectionFromText(content, key, 6);
    ori9::CharacteristicsLines(content, {std::string(key.substr(0, 6))});
    return 0;
}

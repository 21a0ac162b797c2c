#pragma once

#include "core/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

class DataFolder;

// The sectioned prediction files, spelt as the program spells them.
const std::vector<std::string>& SectionedFiles();

// The program's spelling of a sectioned file named in any letter case; nullopt for a name that
// is not one of them (a name with a folder in it never is).
std::optional<std::string> SectionedFileName(std::string_view name);

// The language of a section: the last character of its key, except the daily keys, which carry
// it after "DLY" (DLYE5F).
Language SectionLanguage(std::string_view key);

// A plain caption for a section: "General predictions, birth number 3 — English".
std::string SectionCaption(std::string_view file, std::string_view key);

struct SectionId {
    std::string file;
    std::string key;

    friend bool operator==(const SectionId&, const SectionId&) = default;
};

// Every section of the shipped files, file by file in the order above and key by key in the
// order of each file. A missing file has none.
std::vector<SectionId> ShippedSections(const DataFolder& data);

// Every reading the practitioner may word anew: the sections of the shipped files, then the
// readings of the Lo Shu grid and the Kua number (file kNumberReadingsFile, keys such as
// "missing-3E"), each language a section.
std::vector<SectionId> EditableSections(const DataFolder& data);

// The program's spelling of a file of editable readings (a sectioned file or the number
// readings) named in any letter case; nullopt for another.
std::optional<std::string> EditableFileName(std::string_view name);

// The shipped lines of an editable section as they read (UTF-8, Hindi in Devanagari).
std::vector<std::string> ShippedLines(const DataFolder& data, const SectionId& section);

} // namespace ori9

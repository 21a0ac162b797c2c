#pragma once

#include "core/language.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ori9 {

// Lists that both languages show (the lucky colours and gems of a birth number, the share
// sectors of a number) are kept once in a table under data/ and written into the English
// and the Hindi readings from it, so that the two can only differ if the table does.

struct BirthNumberLuck {
    std::vector<std::string> colours; // English colour names of the glossary
    std::vector<std::string> gems;    // English gem names of the glossary, "or" between them
    bool careful = false;             // a gem to wear only after trial and advice
};

struct BirthNumberLuckTable {
    std::map<int, BirthNumberLuck> rows; // by birth number 1-9
    std::vector<std::string> problems;   // "line 7: ..."
};

// Rows "number<TAB>colours<TAB>gems[<TAB>careful]", values separated by ", ".
BirthNumberLuckTable ParseBirthNumberLuckTable(std::string_view tsv);

// "Lucky colours: gold and orange. Lucky gem: the ruby."
std::string EnglishLuckLine(const BirthNumberLuck& luck);
// "शुभ रंग सुनहरा और नारंगी हैं; शुभ रत्न माणिक्य है।" (UTF-8)
std::string HindiLuckLine(const BirthNumberLuck& luck);

struct ShareSectorTable {
    // by number 1-9: the sectors as (English, Hindi UTF-8), in table order
    std::map<int, std::vector<std::pair<std::string, std::string>>> rows;
    std::vector<std::string> problems;
};

// Rows "number<TAB>English sector<TAB>Hindi sector".
ShareSectorTable ParseShareSectorTable(std::string_view tsv);

// The lines a readable source gets from the tables, by section key ("GN21E", "NO_1H").
std::map<std::string, std::vector<std::string>> LuckLinesByKey(const BirthNumberLuckTable& table,
                                                               Language language);
std::map<std::string, std::vector<std::string>> SectorLinesByKey(const ShareSectorTable& table,
                                                                 Language language);

// Puts the lines of each key at the start (or the end) of its section of a readable
// source. Keys without a section are reported.
struct SectionInsertion {
    std::string source;
    std::vector<std::string> problems;
};
SectionInsertion InsertSectionLines(std::string_view source,
                                    const std::map<std::string, std::vector<std::string>>& lines,
                                    bool atStart);

} // namespace ori9

/*
 * Turns the text of a baby-name list into BabyName records. The text is cut into lines, and the
 * first line must be exactly the header; each later non-empty line is then cut at commas into four
 * fields. The first malformed line refuses the whole list, so a caller gets either every name or
 * none.
 */
#include "babynames/baby_name_list.h"

#include "texts/section_reader.h"

namespace ori9 {

namespace {

// Cuts at every comma, with no quoting: "a,,b" gives "a", "", "b", and a trailing comma gives an
// empty last field. A meaning that holds a comma therefore makes five fields, and that line is
// refused.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        // When no comma is left, comma is npos and the length runs past the end, so substr takes
        // the rest of the line.
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

} // namespace

Result<std::vector<BabyName>> ParseBabyNames(std::string_view csv) {
    std::vector<BabyName> names;
    const auto lines = SplitLines(csv);
    if (lines.empty() || lines[0] != "NameE,MeanE,alpha,num") {
        return Refused{"line 1: the header must be NameE,MeanE,alpha,num"};
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        const auto fields = SplitFields(lines[i]);
        // The number must be a single character 1-9, so "10", "0" or an empty field is refused;
        // MeanE alone may be empty.
        const bool numberOk = fields.size() == 4 && fields[3].size() == 1 && fields[3][0] >= '1' &&
                              fields[3][0] <= '9';
        if (!numberOk || fields[0].empty() || fields[2].empty()) {
            return Refused{"line " + std::to_string(i + 1) + ": expected NameE,MeanE,alpha,num"};
        }
        names.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                         fields[3][0] - '0'});
    }
    return names;
}

} // namespace ori9

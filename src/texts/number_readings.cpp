/*
 * Builds the fixed list of keys for Lo Shu grid findings and Kua numbers, and reads the shipped
 * tab-separated table of English and Hindi readings against that list. The data folder's edited
 * readings can replace the shipped texts. NumberReadingKeys is the one list that parsing checks
 * rows against, that NumberReadingSections walks in order, and that the key helpers spell out.
 * LoShuReadingKeys turns a grid's findings into those keys, and NumberReadingText looks them up in
 * a loaded table. An edit is filed under the reading key plus a language letter, and
 * LoadNumberReadings asks for each row by that section key.
 */
#include "texts/number_readings.h"

#include "core/text_trim.h"
#include "texts/closing_lines.h"
#include "texts/data_folder.h"
#include "texts/section_reader.h"

#include <algorithm>

namespace ori9 {

std::string MissingNumberKey(int number) {
    return "missing-" + std::to_string(number);
}

std::string RepeatedNumberKey(int number, int count) {
    // Counts above 4 are clamped, so a number seen seven times gives "repeated-5-4". The key list
    // only holds counts 2 to 4.
    return "repeated-" + std::to_string(number) + "-" + std::to_string(std::min(count, 4));
}

std::string PlaneKey(const std::array<int, 3>& plane) {
    return "plane-" + LoShuPlaneName(plane);
}

std::string KuaKey(int kua) {
    return "kua-" + std::to_string(kua);
}

const std::vector<std::string>& NumberReadingKeys() {
    // Built once, on the first call. The order is 9 missing keys, then 27 repeated keys (counts 2
    // to 4 per number), then one key per plane of kLoShuPlanes, then 8 Kua keys.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (int number = 1; number <= 9; ++number) {
            all.push_back(MissingNumberKey(number));
        }
        for (int number = 1; number <= 9; ++number) {
            for (int count = 2; count <= 4; ++count) {
                all.push_back(RepeatedNumberKey(number, count));
            }
        }
        for (const auto& plane : kLoShuPlanes) {
            all.push_back(PlaneKey(plane));
        }
        // The list holds no key for Kua 5.
        for (const int kua : {1, 2, 3, 4, 6, 7, 8, 9}) {
            all.push_back(KuaKey(kua));
        }
        return all;
    }();
    return keys;
}

NumberReadingTable ParseNumberReadings(std::string_view tsv) {
    NumberReadingTable table;
    const auto& keys = NumberReadingKeys();
    // Counts every line, including blank and "#" lines, so a problem names the line's real
    // position in the file.
    std::size_t number = 0;
    for (std::string_view line : SplitLines(tsv)) {
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = SplitTableFields(line);
        const bool known =
            !fields.empty() && std::find(keys.begin(), keys.end(), fields[0]) != keys.end();
        // Refuses a row that lacks exactly three fields, has an unknown key or an empty text, or
        // repeats a key already read. The first row of a key wins, and later ones are reported.
        if (fields.size() != 3 || !known || fields[1].empty() || fields[2].empty() ||
            table.rows.contains(fields[0])) {
            table.problems.push_back("line " + std::to_string(number) +
                                     ": needs a known key read once, an English and a Hindi "
                                     "reading");
            continue;
        }
        table.rows.emplace(
            std::string(fields[0]),
            std::array<std::string, 2>{std::string(fields[1]), std::string(fields[2])});
    }
    // Each expected key still without a row adds one problem, in key-list order.
    for (const std::string& key : keys) {
        if (!table.rows.contains(key)) {
            table.problems.push_back(key + ": no reading");
        }
    }
    return table;
}

namespace {

// A missing file gives an empty table with a single problem. Parsing is skipped, so no per-key "no
// reading" problems are added.
NumberReadingTable ShippedNumberReadings(const DataFolder& data) {
    const auto text = DataFolder(data.root() / kNumberReadingsFolder).ReadFile(kNumberReadingsFile);
    if (!text) {
        NumberReadingTable table;
        table.problems.push_back(std::string(kNumberReadingsFolder) + "/" + kNumberReadingsFile +
                                 ": not in the data folder");
        return table;
    }
    return ParseNumberReadings(*text);
}

// Trims each line, drops blank ones and joins the rest with single blanks: {" a ", "", "b"}
// becomes "a b".
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        const std::string_view text = Trim(line);
        if (!text.empty()) {
            joined += (joined.empty() ? "" : " ") + std::string(text);
        }
    }
    return joined;
}

// Reads single characters at fixed offsets, so it relies on one-digit numbers. For "repeated-3-4",
// offset 9 is '3' and offset 11 is '4', giving "Lo Shu grid, number 3 four times or more". An
// unknown key is returned unchanged.
std::string Caption(std::string_view key) {
    const auto number = [&key](std::size_t at) { return std::string(key.substr(at, 1)); };
    if (key.rfind("missing-", 0) == 0) {
        return "Lo Shu grid, missing number " + number(8);
    }
    if (key.rfind("repeated-", 0) == 0) {
        const std::string times = number(11);
        return "Lo Shu grid, number " + number(9) + " " +
               (times == "4" ? std::string("four times or more") : times + " times");
    }
    if (key.rfind("plane-", 0) == 0) {
        return "Lo Shu grid, complete plane " + std::string(key.substr(6));
    }
    if (key.rfind("kua-", 0) == 0) {
        return "Kua number " + number(4) + ", lucky directions";
    }
    return std::string(key);
}

} // namespace

NumberReadingTable LoadNumberReadings(const DataFolder& data) {
    NumberReadingTable table = ShippedNumberReadings(data);
    const ReadingEdits* edits = data.edits();
    if (edits == nullptr) {
        return table;
    }
    // Only rows already in the shipped table can be edited, because an edit never adds a row. An
    // edit whose lines are all blank keeps the shipped text.
    for (auto& [key, texts] : table.rows) {
        for (const Language language : {Language::English, Language::Hindi}) {
            const auto lines =
                edits->EditedLines(kNumberReadingsFile, NumberReadingSectionKey(key, language));
            if (lines && !JoinedLines(*lines).empty()) {
                texts[language == Language::English ? 0 : 1] = JoinedLines(*lines);
            }
        }
    }
    return table;
}

std::string NumberReadingCaption(std::string_view key) {
    return Caption(key);
}

std::string NumberReadingSectionKey(std::string_view key, Language language) {
    return std::string(key) + (language == Language::English ? "E" : "H");
}

std::vector<NumberReadingSection> NumberReadingSections(const DataFolder& data) {
    // Uses the shipped table without edits, so each section carries the shipped wording. Keys the
    // table lacks are skipped.
    const NumberReadingTable table = ShippedNumberReadings(data);
    std::vector<NumberReadingSection> sections;
    for (const std::string& key : NumberReadingKeys()) {
        const auto found = table.rows.find(key);
        if (found == table.rows.end()) {
            continue;
        }
        for (const Language language : {Language::English, Language::Hindi}) {
            sections.push_back({NumberReadingSectionKey(key, language),
                                NumberReadingCaption(key) + " \u2014 " + LanguageText(language),
                                found->second[language == Language::English ? 0 : 1]});
        }
    }
    return sections;
}

std::vector<std::string> LoShuReadingKeys(const LoShuGrid& grid) {
    std::vector<std::string> keys;
    for (const int number : grid.missing) {
        keys.push_back(MissingNumberKey(number));
    }
    for (const int number : grid.repeated) {
        // grid.counts is indexed by the number itself.
        keys.push_back(RepeatedNumberKey(number, grid.counts[static_cast<std::size_t>(number)]));
    }
    // completePlanes runs in step with kLoShuPlanes, index for index.
    for (std::size_t i = 0; i < kLoShuPlanes.size(); ++i) {
        if (grid.completePlanes[i]) {
            keys.push_back(PlaneKey(kLoShuPlanes[i]));
        }
    }
    return keys;
}

std::string NumberReadingText(const NumberReadingTable& table, std::string_view key,
                              Language language) {
    // Looking up by string_view works because the map's comparator is std::less<>.
    const auto row = table.rows.find(key);
    if (row == table.rows.end()) {
        return "";
    }
    return row->second[language == Language::English ? 0 : 1];
}

} // namespace ori9

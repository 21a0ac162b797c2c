#include "texts/number_readings.h"

#include "texts/closing_lines.h"
#include "texts/data_folder.h"
#include "texts/section_reader.h"

#include <algorithm>

namespace ori9 {

std::string MissingNumberKey(int number) {
    return "missing-" + std::to_string(number);
}

std::string RepeatedNumberKey(int number, int count) {
    return "repeated-" + std::to_string(number) + "-" + std::to_string(std::min(count, 4));
}

std::string PlaneKey(const std::array<int, 3>& plane) {
    return "plane-" + LoShuPlaneName(plane);
}

std::string KuaKey(int kua) {
    return "kua-" + std::to_string(kua);
}

const std::vector<std::string>& NumberReadingKeys() {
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
    std::size_t number = 0;
    for (std::string_view line : SplitLines(tsv)) {
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = SplitTableFields(line);
        const bool known =
            !fields.empty() && std::find(keys.begin(), keys.end(), fields[0]) != keys.end();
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
    for (const std::string& key : keys) {
        if (!table.rows.contains(key)) {
            table.problems.push_back(key + ": no reading");
        }
    }
    return table;
}

NumberReadingTable LoadNumberReadings(const DataFolder& data) {
    const auto text = DataFolder(data.root() / kNumberReadingsFolder).ReadFile(kNumberReadingsFile);
    if (!text) {
        NumberReadingTable table;
        table.problems.push_back(std::string(kNumberReadingsFolder) + "/" + kNumberReadingsFile +
                                 ": not in the data folder");
        return table;
    }
    return ParseNumberReadings(*text);
}

std::vector<std::string> LoShuReadingKeys(const LoShuGrid& grid) {
    std::vector<std::string> keys;
    for (const int number : grid.missing) {
        keys.push_back(MissingNumberKey(number));
    }
    for (const int number : grid.repeated) {
        keys.push_back(RepeatedNumberKey(number, grid.counts[static_cast<std::size_t>(number)]));
    }
    for (std::size_t i = 0; i < kLoShuPlanes.size(); ++i) {
        if (grid.completePlanes[i]) {
            keys.push_back(PlaneKey(kLoShuPlanes[i]));
        }
    }
    return keys;
}

std::string NumberReadingText(const NumberReadingTable& table, std::string_view key,
                              Language language) {
    const auto row = table.rows.find(key);
    if (row == table.rows.end()) {
        return "";
    }
    return row->second[language == Language::English ? 0 : 1];
}

} // namespace ori9

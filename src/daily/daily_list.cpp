/*
 * Builds the lines of the two daily screens. Each list is headed by its section key, filled with
 * that section's lines from the data file, and takes its bold setting from the last line it adds.
 */
#include "daily/daily_list.h"

namespace ori9 {

namespace {

constexpr std::size_t kListLineWidth = 150;

bool BeginsWithBlank(std::string_view line) {
    return !line.empty() && line.front() == ' ';
}

void AddSection(DailyList& list, const char* file, const DataFolder& data) {
    for (const std::string& line : data.ReadSection(file, list.key).lines) {
        list.items.push_back(DailyListItem(line));
        // This is overwritten for each line, so only the last line decides; a section with no
        // lines leaves bold false.
        list.bold = BeginsWithBlank(line);
    }
}

} // namespace

std::string DailyListItem(std::string_view line) {
    // The line is cut to 150 characters before the two or three leading blanks are added.
    return (BeginsWithBlank(line) ? "   " : "  ") + std::string(line.substr(0, kListLineWidth));
}

DailyList GeneralDailyList(const DailyReading& reading, Language language, const DataFolder& data) {
    DailyList list;
    list.key = DailyGeneralKey(reading.dailyNumber, reading.verdict, language);
    AddSection(list, kDailyGeneralFile, data);
    return list;
}

DailyList ShareDailyList(const DailyReading& reading, Language language, const DataFolder& data) {
    const ShareAdvice advice =
        ShareAdviceForScreen(reading.dailyNumber, reading.verdict, reading.weekday, language);
    DailyList list;
    list.key = advice.key;
    // One blank item always, plus five more on a Sunday, comes before the advice line and then the
    // section's lines.
    list.items.emplace_back(" ");
    if (advice.sunday) {
        list.items.insert(list.items.end(), 5, " ");
    }
    list.items.push_back(advice.line);
    AddSection(list, kDailyShareFile, data);
    return list;
}

DailyList DailyListFor(DailyKind kind, const DailyReading& reading, Language language,
                       const DataFolder& data) {
    return kind == DailyKind::General ? GeneralDailyList(reading, language, data)
                                      : ShareDailyList(reading, language, data);
}

} // namespace ori9

// What the daily screens show for one day: the list of the general prediction from the
// daily file, and the share screen's advice line and share list from the share file.
#pragma once

#include "core/language.h"
#include "daily/daily_prediction.h"
#include "texts/data_folder.h"

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

inline constexpr const char* kDailyGeneralFile = "dmy.txt";
inline constexpr const char* kDailyShareFile = "dls.txt";

enum class DailyKind { General, Share };

// The items of the screen's list (bytes in the language) and the list's bold setting,
// which is one setting for the whole list: that of the last line added.
struct DailyList {
    std::string key; // the section the lines came from
    std::vector<std::string> items;
    bool bold = false;
};

DailyList GeneralDailyList(const DailyReading& reading, Language language, const DataFolder& data);
// A Sunday shows six blank items and the Sunday line; any other day the advice line of
// its class, and the share list unless the day is un-favourable.
DailyList ShareDailyList(const DailyReading& reading, Language language, const DataFolder& data);

DailyList DailyListFor(DailyKind kind, const DailyReading& reading, Language language,
                       const DataFolder& data);

// A text line of a daily file as a list item: three blanks before a line that begins
// with a blank (shown bold), two before any other; at most 150 characters of the line.
std::string DailyListItem(std::string_view line);

} // namespace ori9

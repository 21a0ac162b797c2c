#pragma once

#include "core/language.h"
#include "texts/data_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// The key under which the bad-numbers chart looks up a bad number's texts: the number
// followed by "LKY", for example 11LKY. The four totals above 100 (107, 116, 125, 134)
// reduce to 8 and are shown with the texts of 98, as the main screen shows them.
std::string BadNumberChartKey(int badNumber);

// "Sle.txt" for English, "SLh.txt" for Hindi.
const char* CharacteristicsFileName(Language language);

// The characteristics lines the chart shows for a bad number, in file order, or
// nullopt when the language's characteristics file is missing.
std::optional<std::vector<std::string>> BadNumberTexts(const DataFolder& data, int badNumber,
                                                       Language language);

} // namespace ori9

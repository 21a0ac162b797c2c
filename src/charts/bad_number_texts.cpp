#include "charts/bad_number_texts.h"

#include "core/digits.h"
#include "texts/characteristics.h"

namespace ori9 {

std::string BadNumberChartKey(int badNumber) {
    // The totals above 100 reduce to 8 and are read under 98, as on the main screen.
    return LkyTag(KeyNumber(badNumber));
}

const char* CharacteristicsFileName(Language language) {
    return language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
}

std::optional<std::vector<std::string>> BadNumberTexts(const DataFolder& data, int badNumber,
                                                       Language language) {
    const auto content = data.ReadFile(CharacteristicsFileName(language));
    if (!content) {
        return std::nullopt;
    }
    return CharacteristicsLines(*content, {BadNumberChartKey(badNumber)});
}

} // namespace ori9

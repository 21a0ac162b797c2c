#include "charts/bad_number_texts.h"

#include "texts/characteristics.h"

namespace ori9 {

std::string BadNumberChartKey(int badNumber) {
    const bool sharesTextsOf99 =
        badNumber == 107 || badNumber == 116 || badNumber == 125 || badNumber == 134;
    return std::to_string(sharesTextsOf99 ? 99 : badNumber) + "LKY";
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

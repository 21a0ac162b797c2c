/*
 * Builds the section keys of the personal report by joining a fixed prefix, a number, a character
 * or a rule, and the language code. It also names the lucky-number file for each language.
 */
#include "texts/keys.h"

#include "core/digits.h"

namespace ori9 {

const char* LuckyFile(Language language) {
    return language == Language::English ? files::kLuckyEnglish : files::kLuckyHindi;
}

std::string LuckyKey(int luckyNumber, Language language) {
    // The lucky number goes through KeyNumber before it is written, so the number in the key need
    // not equal the lucky number.
    return "LKY" + std::to_string(KeyNumber(luckyNumber)) + LanguageCode(language);
}

std::string AlphabetKey(char firstCharacter, Language language) {
    return std::string("ALP") + firstCharacter + LanguageCode(language);
}

std::string GeneralKey(int reading, int birthNumber, Language language) {
    return "GN" + std::to_string(reading) + std::to_string(birthNumber) + LanguageCode(language);
}

std::string RepetitionKey(const std::string& rule, Language language) {
    return rule + LanguageCode(language);
}

} // namespace ori9

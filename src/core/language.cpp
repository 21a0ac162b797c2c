/*
 * Converts a Language to its display text and to its one-letter key code, and reads text back.
 * Each conversion is a single comparison with English.
 */
#include "core/language.h"

namespace ori9 {

Language LanguageFromText(std::string_view text) {
    return text == "English" ? Language::English : Language::Hindi;
}

std::string LanguageText(Language language) {
    return language == Language::English ? "English" : "Hindi";
}

char LanguageCode(Language language) {
    return language == Language::English ? 'E' : 'H';
}

} // namespace ori9

#pragma once

#include <string>
#include <string_view>

namespace ori9 {

// The two languages of every text. The main screen holds the language as the text
// of its language box; anything other than "English" counts as Hindi.
enum class Language { English, Hindi };

Language LanguageFromText(std::string_view text);
std::string LanguageText(Language language); // "English" or "Hindi"
char LanguageCode(Language language);        // 'E' or 'H': the last character of most keys

} // namespace ori9

#include "texts/display_text.h"

#include "codecs/bhasha.h"
#include "codecs/cp1252.h"

namespace ori9 {

std::string DisplayText(std::string_view bytes, Language language) {
    return language == Language::English ? Cp1252ToUtf8(bytes) : DecodeBhasha(bytes);
}

} // namespace ori9

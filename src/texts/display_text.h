#pragma once

#include "core/language.h"

#include <string>
#include <string_view>

namespace ori9 {

// Turns stored text bytes into Unicode (UTF-8) at the point of display or print:
// English texts are Windows-1252, Hindi texts are Hindi font bytes.
std::string DisplayText(std::string_view bytes, Language language);

} // namespace ori9

/*
 * Marks, finds and unwraps operator-typed UTF-8 lines that travel among stored text bytes behind a
 * control mark. It also turns stored bytes into UTF-8 for display, passing a marked line through
 * as typed and decoding any other line by its language's encoding.
 */
#include "texts/display_text.h"

#include "codecs/bhasha.h"
#include "codecs/cp1252.h"

#include <algorithm>

namespace ori9 {

namespace {

// The length of the UTF-8 text without a sequence cut short at its end.
std::size_t WholeCharacters(std::string_view utf8) {
    // Steps back over up to four continuation bytes, then takes the sequence length from the lead
    // byte and drops the sequence if it is short. Text ending in E0 A4 (a three-byte lead and one
    // continuation) loses those two bytes, while a complete E0 A4 A4 stays.
    std::size_t end = utf8.size();
    std::size_t back = 0;
    while (back < 4 && back < end &&
           (static_cast<unsigned char>(utf8[end - 1 - back]) & 0xC0) == 0x80) {
        ++back;
    }
    if (back < end) {
        const auto lead = static_cast<unsigned char>(utf8[end - 1 - back]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length > back + 1) {
            end -= back + 1;
        }
    }
    return end;
}

} // namespace

std::string MarkedTypedText(std::string_view utf8) {
    // For an all-blank line find_first_not_of gives npos, which min turns into the full length, so
    // the mark goes at the end.
    const std::size_t indent = std::min(utf8.find_first_not_of(' '), utf8.size());
    std::string marked(utf8.substr(0, indent));
    marked += kTypedTextMark;
    marked += utf8.substr(indent);
    return marked;
}

bool HoldsTypedText(std::string_view bytes) {
    return bytes.find(kTypedTextMark) != std::string_view::npos;
}

std::string TypedTextOf(std::string_view bytes) {
    const std::size_t mark = bytes.find(kTypedTextMark);
    if (mark == std::string_view::npos) {
        return std::string(bytes);
    }
    // Only blanks stand before the mark (a screen's indent and the line's own).
    std::string text(mark, ' ');
    const std::string_view rest = bytes.substr(mark + 1);
    text += rest.substr(0, WholeCharacters(rest));
    return text;
}

std::string DisplayText(std::string_view bytes, Language language) {
    if (HoldsTypedText(bytes)) {
        return TypedTextOf(bytes);
    }
    return language == Language::English ? Cp1252ToUtf8(bytes) : DecodeBhasha(bytes);
}

} // namespace ori9

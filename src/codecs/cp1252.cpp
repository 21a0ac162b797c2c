/*
 * Converts between Windows-1252 bytes and UTF-8, and holds the UTF-8 reader and writer the other
 * codecs share. Cp1252ToUtf8 sends each byte through Cp1252CodePoint and AppendUtf8. Utf8ToCp1252
 * walks the text with NextUtf8CodePoint, maps each code point back with CodePointToByte and gives
 * up on the first failure. TypedCp1252 tries that whole conversion first, and only when it fails
 * converts one character at a time.
 */
#include "codecs/cp1252.h"

#include <array>

namespace ori9 {

namespace {

// Unicode of the bytes 0x80..0x9F. Windows-1252 puts typographic marks here where ISO-8859-1
// has C1 controls; the five gaps keep their C1 control so no byte is lost.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Code points below 0x80 and in 0xA0..0xFF are their own byte. Anything else is searched for in
// kHighControls, so U+20AC at index 0 gives 0x80 and U+0081 gives 0x81, while U+0080 or U+0100
// give nullopt.
std::optional<unsigned char> CodePointToByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

char32_t Cp1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte; // ASCII and 0xA0..0xFF are the same as Latin-1
}

std::optional<char32_t> NextUtf8CodePoint(std::string_view utf8, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t smallest = 0; // below this the sequence is overlong
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // Each lead form fixes the length and keeps its payload bits. For C3 A9 the lead C3 gives
        // length 2 and cp 0x03, and the loop makes (0x03 << 6) | 0x29 = 0xE9.
        length = 2;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++pos; // a stray continuation byte or 0xF8..0xFF
        return std::nullopt;
    }
    std::size_t i = 1;
    for (; i < length; ++i) {
        // This fails on a byte past the end or not of the form 10xxxxxx, and i is then that byte's
        // offset. So E2 82 41 moves pos by 2, and 0x41 is next read as 'A'.
        if (pos + i >= utf8.size() || !IsContinuation(static_cast<unsigned char>(utf8[pos + i]))) {
            pos += i; // skip the broken start; the next byte is read afresh
            return std::nullopt;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3F);
    }
    // pos moves before the value is checked, so an overlong C0 80 (cp 0, below 0x80), a surrogate
    // or a value above U+10FFFF is skipped whole.
    pos += length;
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // U+20AC takes the three-byte branch: E0|2, 80|(0x82 & 0x3F) and 80|0x2C give E2 82 AC.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = 0xFFFD;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        AppendUtf8(out, Cp1252CodePoint(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> cp = NextUtf8CodePoint(utf8, pos);
        if (!cp) {
            return std::nullopt;
        }
        const std::optional<unsigned char> byte = CodePointToByte(*cp);
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        // The loop ends because NextUtf8CodePoint moves pos by at least one, even on failure.
        if (!NextUtf8CodePoint(text, pos)) {
            return false;
        }
    }
    return true;
}

std::string TypedCp1252(std::string_view utf8) {
    if (auto bytes = Utf8ToCp1252(utf8)) {
        return *bytes;
    }
    std::string bytes;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto cp = NextUtf8CodePoint(utf8, pos);
        // The character's own bytes [start, pos) are converted again. A mappable character gives
        // exactly its one byte; a malformed span or an unmappable character fails.
        const auto one = Utf8ToCp1252(utf8.substr(start, pos - start));
        if (one && one->size() == 1) {
            bytes += *one;
        } else {
            bytes.append(cp && *cp > 0xFFFF ? 2 : 1, '?');
        }
    }
    return bytes;
}

} // namespace ori9

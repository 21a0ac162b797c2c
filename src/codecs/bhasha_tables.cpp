/*
 * Builds, on first call only, a per-byte table of how a byte with no glyph is shown: its
 * Windows-1252 character as UTF-8, or U+FFFD when that character is a control.
 */
#include "codecs/bhasha_tables.h"

#include "codecs/cp1252.h"

namespace ori9::bhasha {

const std::array<UnassignedByte, 256>& UnassignedBytes() {
    static const std::array<UnassignedByte, 256> table = [] {
        std::array<UnassignedByte, 256> bytes{};
        for (std::size_t byte = 0; byte < 256; ++byte) {
            const char32_t cp = Cp1252CodePoint(static_cast<unsigned char>(byte));
            bytes[byte].invisible = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
            // An invisible byte is stored as U+FFFD, which takes three of the four utf8 bytes.
            bytes[byte].size = static_cast<unsigned char>(
                WriteUtf8(bytes[byte].utf8.data(), bytes[byte].invisible ? U'\uFFFD' : cp));
        }
        return bytes;
    }();
    return table;
}

} // namespace ori9::bhasha

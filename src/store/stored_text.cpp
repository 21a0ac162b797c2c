/*
 * Converts texts between the program's Windows-1252 bytes and the UTF-8 the registers hold. It
 * also joins and splits edited lines, refuses invalid clients before they are stored, and
 * normalises file names.
 */
#include "store/stored_text.h"

#include "core/io_error.h"
#include "records/client_validation.h"
#include "codecs/cp1252.h"
#include "texts/reading_catalog.h"

namespace ori9 {

std::string ToStoredText(const std::string& bytes) {
    return Cp1252ToUtf8(bytes);
}

std::string FromStoredText(std::string utf8) {
    // If no byte is 0x80 or above, the text is ASCII and needs no conversion.
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            // If the UTF-8 text has a character Windows-1252 cannot represent, the conversion
            // gives no value and the UTF-8 is returned unchanged.
            return Utf8ToCp1252(utf8).value_or(utf8);
        }
    }
    return utf8; // ASCII reads the same in both
}

std::string JoinStoredLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : "\n") + lines[i];
    }
    return text;
}

// The split is the exact inverse of JoinStoredLines. An empty text gives one empty line, and "a\n"
// gives {"a", ""}, so joining the result restores the text byte for byte.
std::vector<std::string> SplitStoredLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

void RefuseUnkeptClient(const ClientRecord& record, const std::string& where) {
    if (const Result<> kept = CheckClient(record); !kept.ok()) {
        throw IoError(IoError::Kind::Failed, where,
                      "The client " + ClientInMessage(record) + " cannot be stored in " + where +
                          ": " + kept.reason());
    }
}

// A name that SectionedFileName does not recognise is kept in the spelling it was given.
std::string StoredFileName(std::string_view file) {
    return SectionedFileName(file).value_or(std::string(file));
}

} // namespace ori9

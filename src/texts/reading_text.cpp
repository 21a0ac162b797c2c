#include "texts/reading_text.h"

#include "codecs/bhasha.h"
#include "codecs/cp1252.h"
#include "core/message_texts.h"
#include "core/text_trim.h"
#include "texts/display_text.h"
#include "texts/section_reader.h"

#include <algorithm>
#include <optional>

namespace ori9 {

namespace {

// The report's text columns and the page number's column, in average character widths.
constexpr std::size_t kPageNumberColumn = 118;
constexpr std::size_t kEnglishTextColumn = 15;
constexpr std::size_t kHindiTextColumn = 20;

// The line in the bytes of the language's shipped texts, when those bytes show it exactly
// as typed; nullopt when they cannot hold it (the line then travels as typed text).
std::optional<std::string> Encode(std::string_view utf8, Language language) {
    if (language == Language::English) {
        return Utf8ToCp1252(utf8);
    }
    BhashaEncoded encoded = EncodeBhasha(utf8);
    if (!encoded.ok() || DecodeBhasha(encoded.bytes) != utf8) {
        return std::nullopt;
    }
    return std::move(encoded.bytes);
}

std::size_t CodePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

std::size_t PrintedSize(std::string_view utf8, Language language) {
    const auto bytes = Encode(utf8, language);
    return bytes ? bytes->size() : CodePoints(utf8);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

std::string LineProblem(std::size_t number, std::string_view what) {
    return "Line " + std::to_string(number) + " " + std::string(what);
}

} // namespace

std::size_t PrintedLineWidth(Language language) {
    return kPageNumberColumn -
           (language == Language::English ? kEnglishTextColumn : kHindiTextColumn);
}

std::vector<std::size_t> PrintedBreaks(std::string_view utf8Line, Language language) {
    std::vector<std::size_t> breaks;
    const std::size_t width = PrintedLineWidth(language);
    const std::size_t indent = std::min(utf8Line.find_first_not_of(' '), utf8Line.size());
    const std::string_view lead = utf8Line.substr(0, indent);
    std::size_t start = 0; // where the current printed line's own text begins
    while (true) {
        const std::string_view rest = utf8Line.substr(start);
        const std::string printed = start == 0 ? std::string(rest) : std::string(lead) += rest;
        if (PrintedSize(printed, language) <= width) {
            return breaks;
        }
        // The last blank after the line's own text begins that keeps the line within the width.
        std::optional<std::size_t> cut;
        for (std::size_t blank = rest.find(' ', start == 0 ? indent : 0);
             blank != std::string_view::npos; blank = rest.find(' ', blank + 1)) {
            const std::string head = (start == 0 ? std::string() : std::string(lead)) +=
                rest.substr(0, blank);
            if (PrintedSize(head, language) > width) {
                break;
            }
            cut = blank;
        }
        if (!cut) {
            return breaks; // one word longer than the line: the page narrows it
        }
        std::size_t next = start + *cut;
        while (next < utf8Line.size() && utf8Line[next] == ' ') {
            ++next;
        }
        if (next >= utf8Line.size()) {
            return breaks; // only blanks after the break
        }
        breaks.push_back(next);
        start = next;
    }
}

std::vector<std::string> WrapPrintedLine(std::string_view utf8Line, Language language) {
    const std::vector<std::size_t> breaks = PrintedBreaks(utf8Line, language);
    if (breaks.empty()) {
        return {std::string(utf8Line)};
    }
    const std::size_t indent = std::min(utf8Line.find_first_not_of(' '), utf8Line.size());
    const std::string_view lead = utf8Line.substr(0, indent);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= breaks.size(); ++i) {
        const std::size_t end = i < breaks.size() ? breaks[i] : utf8Line.size();
        std::string_view piece = utf8Line.substr(start, end - start);
        if (i < breaks.size()) {
            piece = TrimEnd(piece); // a wrapped line does not end in the blank it broke at
        }
        lines.push_back(start == 0 ? std::string(piece) : std::string(lead) += piece);
        start = end;
    }
    return lines;
}

PreparedReading PrepareReading(std::string_view utf8Text, Language language) {
    if (!IsUtf8(utf8Text)) {
        return Refused{messages::kReadingNotUtf8};
    }
    const std::vector<std::string_view> lines = SplitLines(utf8Text);
    bool allBlank = true;
    for (const std::string_view line : lines) {
        allBlank = allBlank && IsBlank(line);
    }
    if (allBlank) {
        return Refused{messages::kReadingEmpty};
    }
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (std::any_of(line.begin(), line.end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return byte < 0x20 || byte == 0x7F;
            })) {
            return Refused{LineProblem(i + 1, "holds a tab or another control character")};
        }
        // Any other character is kept as typed, in either language: a line the shipped
        // texts' bytes cannot show exactly travels as typed text.
        for (std::string& piece : WrapPrintedLine(line, language)) {
            kept.push_back(std::move(piece));
        }
    }
    return kept;
}

std::vector<std::string> ReadingBytes(const std::vector<std::string>& utf8Lines,
                                      Language language) {
    std::vector<std::string> bytes;
    bytes.reserve(utf8Lines.size());
    for (const std::string& line : utf8Lines) {
        auto encoded = Encode(line, language);
        bytes.push_back(encoded ? std::move(*encoded) : MarkedTypedText(line));
    }
    return bytes;
}

} // namespace ori9

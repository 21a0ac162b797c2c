#include "records/letterhead.h"

#include "core/message_texts.h"

#include <algorithm>

namespace ori9 {

Letterhead NewStoreLetterhead() {
    return {};
}

bool LetterheadIsEmpty(const Letterhead& letterhead) {
    const auto blank = [](const std::string& line) {
        return std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; });
    };
    return blank(letterhead.header) && blank(letterhead.h1) && blank(letterhead.h2) &&
           blank(letterhead.h3) && blank(letterhead.f1) && blank(letterhead.f2);
}

namespace {

constexpr const char* kHexDigits = "0123456789abcdef";

std::string Hex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0x0F];
    }
    return hex;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::optional<std::string> Unhex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// A setting's value never holds a line break: the notices are one line each.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}

} // namespace

std::string BrandText(const Letterhead& letterhead) {
    std::string text;
    if (!letterhead.noticeEnglish.empty()) {
        text += "notice-english=" + OneLine(letterhead.noticeEnglish) + "\n";
    }
    if (!letterhead.noticeHindi.empty()) {
        text += "notice-hindi=" + OneLine(letterhead.noticeHindi) + "\n";
    }
    if (!letterhead.noticeShown) {
        text += "notice=off\n";
    }
    if (letterhead.contactOnPages) {
        text += "contact-on-pages=on\n";
    }
    if (!letterhead.logo.empty()) {
        text += "logo=" + Hex(letterhead.logo) + "\n";
    }
    return text;
}

void ReadBrand(std::string_view text, Letterhead& letterhead) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (name == "notice-english") {
            letterhead.noticeEnglish = value;
        } else if (name == "notice-hindi") {
            letterhead.noticeHindi = value;
        } else if (name == "notice") {
            letterhead.noticeShown = value != "off";
        } else if (name == "contact-on-pages") {
            letterhead.contactOnPages = value == "on";
        } else if (name == "logo") {
            letterhead.logo = Unhex(value).value_or(std::string());
        }
    }
}

std::optional<ImageSize> PngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const auto number = [bytes](std::size_t at) {
        long long value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    const long long width = number(16);
    const long long height = number(20);
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000) {
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

namespace {

// An SVG drawing: XML text (after a byte-order mark, blanks, a prologue or comments) whose
// first element is <svg>.
bool IsSvgDrawing(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, 4096);
    std::size_t at = head.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    at = head.find_first_not_of(" \t\r\n", at);
    if (at == std::string_view::npos || head[at] != '<') {
        return false;
    }
    const std::size_t svg = head.find("<svg", at);
    return svg != std::string_view::npos &&
           (svg + 4 == head.size() ||
            std::string_view(" \t\r\n>").find(head[svg + 4]) != std::string_view::npos);
}

} // namespace

Result<ImageSize> CheckLogo(std::string_view bytes) {
    if (bytes.size() > kLargestLogo) {
        return Refused{messages::kLogoTooLarge};
    }
    if (const std::optional<ImageSize> size = PngSize(bytes)) {
        return *size;
    }
    return Refused{IsSvgDrawing(bytes) ? messages::kLogoIsSvg : messages::kLogoNotPng};
}

} // namespace ori9

#include "cli/json.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace ori9 {

namespace {

// The escape of one byte that JSON does not take as it is; empty for any other byte.
std::string_view Escape(unsigned char c, char (&buffer)[8]) {
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        if (c < 0x20) {
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            return buffer;
        }
        return {};
    }
}

bool NeedsNoEscape(unsigned char c) {
    return c >= 0x20 && c != '"' && c != '\\';
}

// Whether one of the eight bytes of `word` needs an escape: a byte below 0x20, a quote or a
// backslash (the word-wide test for a byte below n, exact for n up to 0x80).
bool NeedsEscape(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const auto anyBelow = [](std::uint64_t bytes, std::uint64_t n) {
        return ((bytes - kOnes * n) & ~bytes & kHighs) != 0;
    };
    return anyBelow(word, 0x20) || anyBelow(word ^ (kOnes * '"'), 1) ||
           anyBelow(word ^ (kOnes * '\\'), 1);
}

// How many bytes at the start of `text` need no escape: eight at a time, since a long list
// writes tens of thousands of names and addresses, nearly all of them plain.
std::size_t PlainPrefix(std::string_view text) {
    std::size_t plain = 0;
    for (std::uint64_t word; plain + sizeof word <= text.size(); plain += sizeof word) {
        std::memcpy(&word, text.data() + plain, sizeof word);
        if (NeedsEscape(word)) {
            break;
        }
    }
    while (plain < text.size() && NeedsNoEscape(static_cast<unsigned char>(text[plain]))) {
        ++plain;
    }
    return plain;
}

// Appends `utf8` quoted, the runs that need no escape copied whole.
void AppendQuoted(std::string& out, std::string_view utf8) {
    const std::size_t plain = PlainPrefix(utf8);
    if (plain == utf8.size()) { // nearly always
        out.push_back('"');
        out.append(utf8);
        out.push_back('"');
        return;
    }
    out += '"';
    std::size_t runStart = 0;
    char buffer[8];
    for (std::size_t i = plain; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (NeedsNoEscape(c)) {
            continue;
        }
        out.append(utf8, runStart, i - runStart);
        out += Escape(c, buffer);
        runStart = i + 1;
    }
    out.append(utf8, runStart);
    out += '"';
}

} // namespace

std::string JsonQuote(std::string_view utf8) {
    std::string out;
    AppendQuoted(out, utf8);
    return out;
}

void JsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        if (!m_first.back()) {
            m_text += ",";
        }
        m_first.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    m_text += "{";
    m_first.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    m_text += "}";
    m_first.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    m_text += "[";
    m_first.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    m_text += "]";
    m_first.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(m_text, key);
    m_text += ':';
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(m_text, value);
    return *this;
}

JsonWriter& JsonWriter::Number(long long value) {
    BeforeValue();
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    m_text.append(digits, end);
    return *this;
}

JsonWriter& JsonWriter::Hundredths(long long value) {
    BeforeValue();
    const bool negative = value < 0;
    const unsigned long long size = negative ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    if (negative) {
        m_text += '-';
    }
    m_text += std::to_string(size / 100);
    const unsigned long long fraction = size % 100;
    if (fraction != 0) {
        m_text += '.';
        m_text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            m_text += static_cast<char>('0' + fraction % 10);
        }
    }
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    m_text += "null";
    return *this;
}

JsonWriter& JsonWriter::StringList(std::string_view key, const std::vector<std::string>& values) {
    Key(key).BeginArray();
    for (const std::string& value : values) {
        String(value);
    }
    return EndArray();
}

} // namespace ori9

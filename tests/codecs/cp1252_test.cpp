#include "codecs/cp1252.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace ori9 {
namespace {

TEST(Cp1252, DecodesTheTableIncludingTheHighPunctuation) {
    struct Case {
        unsigned char byte;
        std::string utf8;
    };
    const Case cases[] = {
        {0x00, std::string(1, '\0')},
        {'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "€"},
        {0x82, "‚"},
        {0x83, "ƒ"},
        {0x89, "‰"},
        {0x8A, "Š"},
        {0x8C, "Œ"},
        {0x8E, "Ž"},
        {0x91, "‘"},
        {0x93, "“"},
        {0x96, "–"},
        {0x97, "—"},
        {0x98, "˜"},
        {0x99, "™"},
        {0x9A, "š"},
        {0x9F, "Ÿ"},
        {0xA0, "\u00A0"},
        {0xB3, "³"},
        {0xC0, "À"},
        {0xD0, "Ð"},
        {0xFF, "ÿ"},
        // the five bytes Windows-1252 leaves undefined keep their C1 control
        {0x81, "\u0081"},
        {0x8D, "\u008D"},
        {0x8F, "\u008F"},
        {0x90, "\u0090"},
        {0x9D, "\u009D"},
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << "byte " << int{c.byte};
    }
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    const std::optional<std::string> back = Utf8ToCp1252(Cp1252ToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1252, EncodesText) {
    EXPECT_EQ(Utf8ToCp1252("Café – “ok” €"),
              std::optional<std::string>("Caf\xE9 \x96 \x93ok\x94 \x80"));
    EXPECT_EQ(Utf8ToCp1252(""), std::optional<std::string>(""));
}

TEST(Cp1252, RefusesCharactersWithoutAByte) {
    const char* const texts[] = {
        "Ā",        // U+0100, just past Latin-1
        "शुभ",       // Devanagari
        "😀",        // outside the BMP
        "\u0080",   // a C1 control that Windows-1252 replaced with €
        "\u009A",   // ... with š
        "ok\u2212", // minus sign, not the en dash
    };
    for (const char* text : texts) {
        EXPECT_EQ(Utf8ToCp1252(text), std::nullopt) << text;
    }
}

TEST(Cp1252, RefusesMalformedUtf8) {
    const std::string texts[] = {
        "\x80",             // continuation byte with no lead
        "a\xC3",            // truncated at the end
        "\xC3(",            // lead byte followed by a non-continuation
        "\xC0\xA9",         // overlong '('
        "\xE0\x80\xA9",     // overlong, three bytes
        "\xED\xA0\x80",     // UTF-16 surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(Utf8ToCp1252(text), std::nullopt) << ::testing::PrintToString(text);
    }
}

TEST(Cp1252, NextUtf8CodePointAlwaysMovesOn) {
    // Reading malformed input code point by code point must end, one or more bytes at a time.
    const std::string text = "\xE0\xA4\xB6\xE0\xA4\x80\xFFz\xF0\x9F";
    std::size_t pos = 0;
    int steps = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        NextUtf8CodePoint(text, pos);
        ASSERT_GT(pos, before);
        ++steps;
    }
    EXPECT_LE(steps, static_cast<int>(text.size()));
    std::size_t start = 0;
    EXPECT_EQ(NextUtf8CodePoint(text, start), std::optional<char32_t>(U'श'));
    EXPECT_EQ(start, 3u);
}

TEST(Cp1252, AppendUtf8WritesEveryLength) {
    std::string out;
    for (const char32_t cp : {U'A', U'é', U'श', U'😀'}) {
        AppendUtf8(out, cp);
    }
    EXPECT_EQ(out, "Aéश😀");
    std::string bad;
    AppendUtf8(bad, 0xD800); // not a scalar value
    EXPECT_EQ(bad, "\uFFFD");
}

// The Hindi fixture carries each byte string as Windows-1252 text too: a free cross-check.
TEST(Cp1252, AgreesWithTheBhashaFixture) {
    std::ifstream in(std::string(ORI9_TEST_DATA) + "/bhasha_vectors.tsv");
    std::string line;
    std::getline(in, line); // header
    int rows = 0;
    while (std::getline(in, line)) {
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos) {
            continue;
        }
        std::istringstream hex(line.substr(0, tab1));
        std::string bytes;
        std::string pair;
        while (hex >> pair) {
            bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
        }
        const std::string text = line.substr(tab1 + 1, tab2 - tab1 - 1);
        EXPECT_EQ(Cp1252ToUtf8(bytes), text);
        EXPECT_EQ(Utf8ToCp1252(text), std::optional<std::string>(bytes));
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

} // namespace
} // namespace ori9

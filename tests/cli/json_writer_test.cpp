/*
 * Checks JsonWriter and JsonQuote both byte for byte and by parsing with nlohmann::json. It covers
 * string escaping, escaped keys, nesting of objects and arrays, null, booleans, 64-bit numbers and
 * amounts given in hundredths.
 */
#include "cli/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ori9 {
namespace {

TEST(JsonWriter, StringsComeBackAsWritten) {
    for (const std::string& text :
         {std::string(""), std::string("say \"hi\""), std::string("C:\\data\\LNE.TXT"),
          std::string("tab\there\nline\r"), std::string("\x01\x1f\x7f"), std::string("शुभ Café"),
          std::string(1, '\0') + "after"}) {
        JsonWriter json;
        json.BeginObject().Field("text", text).EndObject();
        // Checked with accept first, so malformed output fails with the text shown instead of
        // parse throwing.
        ASSERT_TRUE(nlohmann::json::accept(json.text())) << json.text();
        EXPECT_EQ(nlohmann::json::parse(json.text())["text"], text);
    }
}

// The bytes themselves, which scripts and the tests of other commands compare: only the
// quote, the backslash and control characters are escaped (\n \r \t by name, the rest as
// \u00XX); DEL and every byte from 0x80 on (UTF-8) are written as they are.
TEST(JsonWriter, EscapesOnlyWhatJsonRequires) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"", R"("")"},
        {"RAJU KUMAR", R"("RAJU KUMAR")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"\"", R"("\"")"},
        {"C:\\data\\", R"("C:\\data\\")"},
        {"tab\there\nline\r", R"("tab\there\nline\r")"},
        {"\b\f\x01\x1f", R"("\u0008\u000c\u0001\u001f")"},
        {std::string(1, '\0') + "after", R"("\u0000after")"},
        {"\x7f~ ", "\"\x7f~ \""},
        {"शुभ Café €", R"("शुभ Café €")"},
        {"राम \"\\", R"("राम \"\\")"},
        {"HOUSE 24, MAIN ROAD", R"("HOUSE 24, MAIN ROAD")"},
        {"HOUSE 24, MAIN \"ROAD\"", R"("HOUSE 24, MAIN \"ROAD\"")"},
        {"0123456789abcdef\\", R"("0123456789abcdef\\")"},
        {"01234567\x1f"
         "9abcdefgh",
         R"("01234567\u001f9abcdefgh")"},
        {"ABCDEFG\x7f\x80\xff!#[]{}~", "\"ABCDEFG\x7f\x80\xff!#[]{}~\""},
    };
    for (const auto& c : cases) {
        JsonWriter json;
        json.BeginArray().String(c.text).EndArray();
        // For every case the writer's String and the free JsonQuote must give the same bytes.
        EXPECT_EQ(json.text(), "[" + c.written + "]");
        EXPECT_EQ(JsonQuote(c.text), c.written);
    }
    JsonWriter keyed;
    // Keys are escaped like values, and a long long beyond 32 bits is written in full.
    keyed.BeginObject().Field("a\"b", "v").Field("n", -1234567890123LL).Field("z", 0).EndObject();
    EXPECT_EQ(keyed.text(), R"({"a\"b":"v","n":-1234567890123,"z":0})");
}

TEST(JsonWriter, NestsObjectsArraysAndValues) {
    JsonWriter json;
    json.BeginObject()
        .Field("count", 3)
        .Field("big", 123456789012LL)
        .Field("ok", false)
        .NullField("none")
        .StringList("empty", {})
        .Key("items")
        .BeginArray()
        .BeginObject()
        .Field("a", "x")
        .EndObject()
        .Number(-7)
        .BeginArray()
        .EndArray()
        .EndArray()
        .EndObject();
    // Compared as parsed values, so the whitespace in the expected text does not matter. What
    // counts is that commas and brackets land right, including an array straight after Key and
    // empty arrays.
    EXPECT_EQ(nlohmann::json::parse(json.text()),
              nlohmann::json::parse(R"({"count":3,"big":123456789012,"ok":false,"none":null,
                  "empty":[],"items":[{"a":"x"},-7,[]]})"));
}

// Amounts are kept in paise and written in rupees, exactly: no binary fraction in between.
TEST(JsonWriter, WritesHundredthsAsExactDecimals) {
    // In these cases 150050 drops the trailing zero to 1500.5, and 150000 has no fraction at all.
    // 5 keeps a leading 0 and is padded to 0.05, and -250 keeps its sign on the rupees.
    const std::pair<long long, const char*> cases[] = {
        {150050, "1500.5"},
        {150000, "1500"},
        {5, "0.05"},
        {0, "0"},
        {1, "0.01"},
        {-250, "-2.5"},
        {99999999999, "999999999.99"},
    };
    for (const auto& [hundredths, text] : cases) {
        JsonWriter json;
        json.BeginArray().Hundredths(hundredths).EndArray();
        EXPECT_EQ(json.text(), std::string("[") + text + "]") << hundredths;
    }
}

} // namespace
} // namespace ori9

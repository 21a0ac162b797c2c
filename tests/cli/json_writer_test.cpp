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
        ASSERT_TRUE(nlohmann::json::accept(json.text())) << json.text();
        EXPECT_EQ(nlohmann::json::parse(json.text())["text"], text);
    }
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
    EXPECT_EQ(nlohmann::json::parse(json.text()),
              nlohmann::json::parse(R"({"count":3,"big":123456789012,"ok":false,"none":null,
                  "empty":[],"items":[{"a":"x"},-7,[]]})"));
}

} // namespace
} // namespace ori9

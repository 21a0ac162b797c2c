#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// A small writer for the one JSON object that every ori9-cli command prints.
// Strings must already be UTF-8.
class JsonWriter {
  public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view value);
    JsonWriter& Number(long long value);
    // A number given in hundredths (an amount in paise), written exactly as a decimal
    // number without trailing zeros: 150050 is 1500.5, 150000 is 1500, 5 is 0.05.
    JsonWriter& Hundredths(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // Shorthands for a key and its value.
    JsonWriter& Field(std::string_view key, std::string_view value) {
        return Key(key).String(value);
    }
    JsonWriter& Field(std::string_view key, const char* value) { return Key(key).String(value); }
    JsonWriter& Field(std::string_view key, long long value) { return Key(key).Number(value); }
    JsonWriter& Field(std::string_view key, int value) { return Key(key).Number(value); }
    JsonWriter& Field(std::string_view key, bool value) { return Key(key).Bool(value); }
    JsonWriter& NullField(std::string_view key) { return Key(key).Null(); }
    JsonWriter& StringList(std::string_view key, const std::vector<std::string>& values);

    const std::string& text() const { return m_text; }

  private:
    void BeforeValue();

    std::string m_text;
    std::vector<bool> m_first; // per open container: no element written yet
    bool m_afterKey = false;
};

std::string JsonQuote(std::string_view utf8);

} // namespace ori9

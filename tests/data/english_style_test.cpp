// The English texts keep one spelling and one wording for the things they repeat, and
// the readings speak to the reader as "you".
#include "core/text_trim.h"
#include "texts/section_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

TEST(EnglishTexts, UseTheAgreedWords) {
    // Phrase -> what the texts say instead.
    const std::map<std::string, std::string> avoided = {
        {"judgment", "judgement"},
        {"put on on", "first worn on"},
        {"sweepers", "sanitation workers"},
    };
    int lines = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(ORI9_SOURCE_DATA) / "english")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        for (std::string_view line : SplitLines(content)) {
            ++lines;
            for (const auto& [phrase, instead] : avoided) {
                EXPECT_EQ(line.find(phrase), std::string_view::npos)
                    << entry.path().filename() << ": " << phrase << " -> " << instead << ": "
                    << line;
            }
        }
    }
    EXPECT_GT(lines, 3000);
}

// The readings are handed to the client they describe, so the first-alphabet and the
// lucky-number readings speak to the reader as "you", never of "such people" or "they".
TEST(EnglishTexts, ReadingsSpeakToTheReader) {
    // A line or a sentence that opens with one of these makes the reader a third person.
    static const std::regex thirdPersonOpening(
        "(^|[.!?] +)(They|Their|Them|These people|These are|Such people|Such a person|"
        "People (with|whose|named|of this)|Those (with|whose|named)|The person|The bearer|"
        "Its (owners|bearers)|Whoever|He or she)\\b");
    // The same anywhere in a sentence.
    static const std::regex thirdPersonAnywhere(
        "\\b(the person|he or she|its bearers?|such people|these people)\\b", std::regex::icase);
    int sections = 0;
    for (const char* name : {"ALP.txt", "LNE.TXT"}) {
        std::ifstream in(fs::path(ORI9_SOURCE_DATA) / "english" / name, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        std::string key;
        std::string text; // the section's lines joined, to find what a line break splits
        for (std::string_view line : SplitLines(content)) {
            const std::string trimmed(Trim(line));
            if (trimmed.empty()) {
                continue;
            }
            if (trimmed == key) { // closing key
                EXPECT_FALSE(std::regex_search(text, thirdPersonAnywhere)) << name << " " << key;
                ++sections;
                key.clear();
                text.clear();
            } else if (key.empty()) { // opening key
                key = trimmed;
            } else {
                EXPECT_FALSE(std::regex_search(trimmed, thirdPersonOpening))
                    << name << " " << key << ": " << trimmed;
                text += trimmed + " ";
            }
        }
    }
    EXPECT_GT(sections, 100);
}

} // namespace
} // namespace ori9

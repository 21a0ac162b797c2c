// The English texts keep one spelling and one wording for the things they repeat.
#include "texts/section_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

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

} // namespace
} // namespace ori9

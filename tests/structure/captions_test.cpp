// The words a user reads on a screen, in a help page or on paper are spelt right. The
// object names the screens have always borne ("Querrymnu1") are names, not captions, and
// may keep their old spelling.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(Captions, NoMisspeltWordInAnyTextTheUserReads) {
    const struct {
        const char* pattern;
        const char* right;
    } misspellings[] = {
        {"Querry(?!mnu)", "Query"},
        {"Qurrey", "Query"},
        {"Maching", "Matching"},
        {"Characterastic", "Characteristic"},
        {"Yours Favourable", "Your Favourable"},
        {"favaourable", "favourable"},
    };
    const fs::path root(ORI9_SOURCE_ROOT);
    int filesRead = 0;
    for (const char* folder : {"src", "data"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() ||
                (extension != ".cpp" && extension != ".h" && extension != ".html" &&
                 extension != ".txt" && extension != ".TXT" && extension != ".tsv")) {
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            ++filesRead;
            for (const auto& word : misspellings) {
                std::smatch found;
                if (std::regex_search(text, found, std::regex(word.pattern, std::regex::icase))) {
                    ADD_FAILURE() << fs::relative(entry.path(), root).string() << " writes \""
                                  << found.str() << "\" for \"" << word.right << "\"";
                }
            }
        }
    }
    EXPECT_GT(filesRead, 100);
}

} // namespace

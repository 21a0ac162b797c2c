// The Hindi texts keep one spelling per word, agree in number after colour lists and
// describe a person's character in words that fit boys and girls alike.
#include "texts/closing_lines.h"
#include "texts/list_tables.h"
#include "texts/section_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

// Reads in binary so the UTF-8 bytes arrive unchanged. A file that fails to open gives an empty
// string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every Hindi text line as written (UTF-8): the sources and the lines made from the tables.
std::vector<std::string> HindiLines() {
    std::vector<std::string> lines;
    for (const auto& entry : fs::directory_iterator(fs::path(ORI9_SOURCE_DATA) / "hindi")) {
        // A ".lines" file keeps only the text after the first '|'. If a line has no '|', find
        // returns npos, npos + 1 wraps to 0, and the whole line is kept.
        const bool characteristics = entry.path().extension() == ".lines";
        const std::string content = ReadAll(entry.path());
        for (std::string_view line : SplitLines(content)) {
            if (characteristics) {
                line = line.substr(line.find('|') + 1);
            }
            lines.emplace_back(line);
        }
    }
    // Also collects the Hindi lines that the program builds from its closing, luck and sector
    // tables, so generated text is held to the same rules as the source files.
    const ClosingTable table =
        ParseClosingTable(ReadAll(fs::path(ORI9_SOURCE_DATA) / "closing_lines.tsv"));
    for (const auto& row : table.rows) {
        const std::vector<std::string> closing = ClosingLines(row.second, Language::Hindi);
        lines.insert(lines.end(), closing.begin(), closing.end());
    }
    const fs::path data(ORI9_SOURCE_DATA);
    for (const auto& byKey :
         {LuckLinesByKey(ParseBirthNumberLuckTable(ReadAll(data / "birth_numbers.tsv")),
                         Language::Hindi),
          SectorLinesByKey(ParseShareSectorTable(ReadAll(data / "share_sectors.tsv")),
                           Language::Hindi)}) {
        for (const auto& entry : byKey) {
            lines.insert(lines.end(), entry.second.begin(), entry.second.end());
        }
    }
    return lines;
}

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte sets the length, and 0x7F >> length keeps its payload bits. For example,
        // E0 A4 95 gives 0xE0 & 0x0F = 0, then (0 << 6) | 0x24 = 0x24, then (0x24 << 6) | 0x15 =
        // 0x915. If the input ends early, the loop stops at the end.
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out += code;
        i += length;
    }
    return out;
}

// Writes three bytes for any code point from 0x800 up. It is only given runs of Devanagari from
// Decode, and those all fall in that range.
std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool IsDevanagari(char32_t c) {
    return c >= 0x0900 && c <= 0x097F;
}

// Code points of the signs that Folded treats as spelling choices.
constexpr char32_t kNukta = 0x093C, kVirama = 0x094D, kAnusvara = 0x0902, kChandrabindu = 0x0901;

// The spelling of a word with the choices of the policy folded away: a nukta on ज, फ,
// क, ख or ग, chandrabindu or anusvara, and a class nasal with virama or an anusvara.
std::u32string Folded(const std::u32string& word) {
    // Each class nasal maps to the first and last consonant of its class. These consonants are
    // numbered one after another, so a range check finds the class.
    static const std::map<char32_t, std::pair<char32_t, char32_t>> classOfNasal = {
        {U'ङ', {U'क', U'घ'}},
        {U'ञ', {U'च', U'झ'}},
        {U'ण', {U'ट', U'ढ'}},
        {U'न', {U'त', U'ध'}},
        {U'म', {U'प', U'भ'}}};
    std::u32string folded;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        if (c == kNukta && i > 0 &&
            std::u32string(U"जफकखग").find(word[i - 1]) != std::u32string::npos) {
            continue;
        }
        if (c == kChandrabindu) {
            folded += kAnusvara;
            continue;
        }
        const auto nasal = classOfNasal.find(c);
        // A nasal, then a virama, then a consonant of its own class becomes an anusvara. ++i skips
        // only the virama, so the consonant is copied on the next turn of the loop.
        if (nasal != classOfNasal.end() && i + 2 < word.size() && word[i + 1] == kVirama &&
            word[i + 2] >= nasal->second.first && word[i + 2] <= nasal->second.second) {
            folded += kAnusvara;
            ++i;
            continue;
        }
        folded += c;
    }
    return folded;
}

TEST(HindiTexts, SpellEveryWordOneWay) {
    std::map<std::u32string, std::map<std::string, int>> spellings;
    for (const std::string& line : HindiLines()) {
        const std::u32string text = Decode(line);
        for (std::size_t i = 0; i < text.size();) {
            std::size_t end = i;
            // A word is a run of Devanagari characters that stops at a danda; any other character
            // ends the run and is skipped by i = end + 1.
            while (end < text.size() && IsDevanagari(text[end]) && text[end] != U'।') {
                ++end;
            }
            if (end > i) {
                const std::u32string word = text.substr(i, end - i);
                // Counts each exact spelling under its folded form; two or more spellings under
                // one form fail the test.
                ++spellings[Folded(word)][Encode(word)];
            }
            i = end + 1;
        }
    }
    // तेज (radiance) and तेज़ (sharp, fast) are two words.
    spellings.erase(Folded(U"तेज"));
    // Over 3000 words must be seen, so a reader that found no files or no lines cannot pass.
    EXPECT_GT(spellings.size(), 3000u);
    for (const auto& [folded, forms] : spellings) {
        if (forms.size() > 1) {
            std::string seen;
            for (const auto& [form, count] : forms) {
                seen += " " + form + " (" + std::to_string(count) + ")";
            }
            ADD_FAILURE() << "two spellings:" << seen;
        }
    }
}

TEST(HindiTexts, UseTheAgreedWords) {
    // Word -> the word the texts use instead.
    const std::map<std::string, std::string> avoided = {
        {"व्यवहारिक", "व्यावहारिक"},
        {"मूल अंक", "अंतिम योग (मूलांक is the birth number)"},
        {"अचानकपन", "आकस्मिकता"},
        {"अनसमझे", "गलत समझे"},
        {"भूरा और काला", "स्लेटी (grey)"}};
    // तेज without a nukta is the noun "radiance": "सूर्य का तेज", "उसी के तेज से".
    for (const std::string& line : HindiLines()) {
        for (const auto& [word, instead] : avoided) {
            EXPECT_EQ(line.find(word), std::string::npos)
                << word << " -> " << instead << ": " << line;
        }
        for (std::size_t at = line.find("तेज"); at != std::string::npos;
             at = line.find("तेज", at + 1)) {
            // Takes the 3 bytes after the word. A nukta would fill them and mark the other word,
            // so only a bare word, one followed by a blank, the end of the line or a danda, must
            // come right after का or के.
            const std::string after = line.substr(at + std::string("तेज").size(), 3);
            if (after.starts_with(" ") || after.empty() || after.starts_with("।")) {
                const std::string before = line.substr(0, at);
                const bool noun = before.ends_with("का ") || before.ends_with("के ");
                EXPECT_TRUE(noun) << "तेज़ (sharp, fast) or the noun तेज after का/के: " << line;
            }
        }
    }
}

TEST(HindiTexts, ColourListsWithAurTakeHain) {
    int lists = 0;
    for (const std::string& line : HindiLines()) {
        for (std::size_t at = line.find("शुभ रंग"); at != std::string::npos;
             at = line.find("शुभ रंग", at + 1)) {
            const std::string rest = line.substr(at);
            std::smatch verb;
            // Finds the first है or हैं after the phrase that is followed by a separator; the text
            // before it is taken as the colour list.
            if (!std::regex_search(rest, verb, std::regex(" (हैं|है)( |,|;|।|$)"))) {
                continue;
            }
            const std::string list = rest.substr(0, static_cast<std::size_t>(verb.position(0)));
            // Only lists joined with और are checked and counted, and those must use the plural
            // हैं.
            if (list.find(" और ") != std::string::npos) {
                ++lists;
                EXPECT_EQ(verb[1].str(), "हैं") << line;
            }
        }
    }
    // At least 50 such lists must be found, so the check cannot pass just because the search
    // matched nothing.
    EXPECT_GT(lists, 50);
}

TEST(HindiTexts, CharacteristicsFitBoysAndGirlsAlike) {
    const std::string content = ReadAll(fs::path(ORI9_SOURCE_DATA) / "hindi" / "SLh.lines");
    // Checks each raw line of the file, with and without the closing danda.
    for (std::string_view line : SplitLines(content)) {
        for (const char* ending : {"वाला।", "वाली।", "वाला", "वाली"}) {
            EXPECT_FALSE(line.ends_with(ending)) << line;
        }
    }
}

} // namespace
} // namespace ori9

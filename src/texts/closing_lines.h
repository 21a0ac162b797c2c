#pragma once

#include "core/language.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// The closing line of a lucky-number reading (favourable days, colours and gems) is
// kept once per key in a small table and written into both languages from it, so the
// English and the Hindi reading always name the same things.
struct ClosingValues {
    std::vector<std::string> days;    // English weekday names
    std::vector<std::string> colours; // English colour names of the glossary
    std::vector<std::string> gems;    // English gem names of the glossary, "or" between them
    std::string englishWords;         // closing words after the values, may be empty
};

struct ClosingTable {
    std::map<int, ClosingValues> rows; // by key number (the number in "LKY23E")
    std::vector<std::string> problems; // "line 7: ..." for rows that could not be read
};

// Rows "KEY<TAB>days<TAB>colours<TAB>gems<TAB>words", values separated by ", ";
// lines that are empty or begin with "#" are skipped. Every value must be in the glossary,
// and no day may have a planet number that is unfavourable to the root of its key.
ClosingTable ParseClosingTable(std::string_view tsv);

// " Favourable for this name: Wednesday and Thursday, light green and yellow, the emerald.
// Aim high."
std::string EnglishClosingLine(const ClosingValues& values);
// " इस नाम के लिए शुभ दिन बुधवार और गुरुवार हैं; शुभ रंग हल्का हरा और पीला हैं; शुभ रत्न
// पन्ना है।" (UTF-8)
std::string HindiClosingLine(const ClosingValues& values);

// The lines that end a lucky-number reading: the closing line, a caution for each gem to
// be worn only after trial and advice, and which days, colours and gems count first.
std::vector<std::string> ClosingLines(const ClosingValues& values, Language language);

// Fields of a table row: "a, b" -> {"a", "b"}; a line split at its tabs.
std::vector<std::string> SplitTableValues(std::string_view field);
std::vector<std::string_view> SplitTableFields(std::string_view line);
// "a", "a and b", "a, b and c" with the given word for "and".
std::string JoinWords(const std::vector<std::string>& words, std::string_view lastJoint);

// The Hindi word of a weekday, colour or gem of the glossary; nullopt for other words.
std::optional<std::string> HindiGlossaryWord(std::string_view english);
// Every word of a list in Hindi (a word outside the glossary stays as it is).
std::vector<std::string> HindiGlossaryWords(const std::vector<std::string>& english);
// "the ruby or topaz", "red coral": gems of the glossary as the English lines name them.
std::string EnglishGemList(const std::vector<std::string>& gems);

// Puts the closing lines of every key of the table at the end of its "LKY<key><code>"
// section of a readable source. Keys of the table without a section are reported.
struct ClosingInsertion {
    std::string source;
    std::vector<std::string> problems;
};
ClosingInsertion InsertClosingLines(std::string_view source, const ClosingTable& table,
                                    Language language);

} // namespace ori9

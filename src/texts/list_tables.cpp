/*
 * Reads two tab-separated tables, colours and gems per birth number and share sectors per number,
 * and turns their rows into lines stored by section key in English or Hindi. The parsers skip
 * empty and "#" lines, record a numbered problem for each rejected row and keep the good rows.
 * InsertSectionLines then writes each key's lines into a readable source, either right after the
 * opening key line or right before the closing one. It reports any key whose section never
 * appears.
 */
#include "texts/list_tables.h"

#include "texts/closing_lines.h"
#include "texts/section_reader.h"

#include <set>

namespace ori9 {

namespace {

// "1".."9" -> 1..9, anything else -> 0.
int SingleDigit(std::string_view field) {
    return field.size() == 1 && field[0] >= '1' && field[0] <= '9' ? field[0] - '0' : 0;
}

bool Skipped(std::string_view line) {
    return line.empty() || line.front() == '#';
}

std::string Where(std::size_t number) {
    return "line " + std::to_string(number) + ": ";
}

} // namespace

BirthNumberLuckTable ParseBirthNumberLuckTable(std::string_view tsv) {
    BirthNumberLuckTable table;
    std::size_t number = 0;
    for (std::string_view line : SplitLines(tsv)) {
        ++number;
        if (Skipped(line)) {
            continue;
        }
        const std::vector<std::string_view> fields = SplitTableFields(line);
        const int birth = fields.empty() ? 0 : SingleDigit(fields[0]);
        const bool careful = fields.size() == 4 && fields[3] == "careful";
        // A row needs a birth digit, then exactly three fields or four with "careful" last, and a
        // birth number not read before; a second row for the same number is reported, not merged.
        bool ok = birth > 0 && (fields.size() == 3 || careful) && !table.rows.contains(birth);
        BirthNumberLuck luck;
        if (ok) {
            luck = {SplitTableValues(fields[1]), SplitTableValues(fields[2]), careful};
            // Every colour and gem must have a Hindi glossary word, so the Hindi line built from
            // the same row never keeps an English word.
            ok = !luck.colours.empty() && !luck.gems.empty();
            for (const auto* list : {&luck.colours, &luck.gems}) {
                for (const std::string& word : *list) {
                    ok = ok && HindiGlossaryWord(word).has_value();
                }
            }
        }
        if (!ok) {
            table.problems.push_back(
                Where(number) + "needs a birth number 1-9 read once, " +
                "colours and gems of the glossary, and \"careful\" or nothing");
            continue;
        }
        table.rows.emplace(birth, std::move(luck));
    }
    return table;
}

std::string EnglishLuckLine(const BirthNumberLuck& luck) {
    std::string line = "Lucky colours: " + JoinWords(luck.colours, " and ") + ". Lucky gem" +
                       (luck.gems.size() > 1 ? "s: " : ": ") + EnglishGemList(luck.gems) + ".";
    if (luck.careful) {
        line += luck.gems.size() > 1 ? " Wear them only after a fair trial and trusted advice."
                                     : " Wear it only after a fair trial and trusted advice.";
    }
    return line;
}

std::string HindiLuckLine(const BirthNumberLuck& luck) {
    const std::vector<std::string> colours = HindiGlossaryWords(luck.colours);
    // One colour takes "है" and several take "हैं". Gems are joined with "या" ("or") and always
    // take "है", because only one of them is meant.
    std::string line = "शुभ रंग " + JoinWords(colours, " और ") + (colours.size() > 1 ? " हैं" : " है") +
                       "; शुभ रत्न " + JoinWords(HindiGlossaryWords(luck.gems), " या ") + " है।";
    if (luck.careful) {
        line += " रत्न परख और किसी जानकार की सलाह के बाद ही पहनें।";
    }
    return line;
}

ShareSectorTable ParseShareSectorTable(std::string_view tsv) {
    ShareSectorTable table;
    std::size_t number = 0;
    for (std::string_view line : SplitLines(tsv)) {
        ++number;
        if (Skipped(line)) {
            continue;
        }
        const std::vector<std::string_view> fields = SplitTableFields(line);
        const int digit = fields.size() == 3 ? SingleDigit(fields[0]) : 0;
        // With other than three fields the digit stays 0, so fields[1] and fields[2] are read only
        // when they exist.
        if (digit == 0 || fields[1].empty() || fields[2].empty()) {
            table.problems.push_back(Where(number) +
                                     "needs a number 1-9, an English and a Hindi sector");
            continue;
        }
        // Several rows may share a digit, and their sectors collect under it in row order.
        table.rows[digit].emplace_back(std::string(fields[1]), std::string(fields[2]));
    }
    return table;
}

std::map<std::string, std::vector<std::string>> LuckLinesByKey(const BirthNumberLuckTable& table,
                                                               Language language) {
    std::map<std::string, std::vector<std::string>> lines;
    for (const auto& [birth, luck] : table.rows) {
        // Birth number 3 gives the key "GN23" plus the language code, holding one line, the luck
        // line in that language.
        lines["GN2" + std::to_string(birth) + LanguageCode(language)] = {
            language == Language::English ? EnglishLuckLine(luck) : HindiLuckLine(luck)};
    }
    return lines;
}

std::map<std::string, std::vector<std::string>> SectorLinesByKey(const ShareSectorTable& table,
                                                                 Language language) {
    std::map<std::string, std::vector<std::string>> lines;
    for (const auto& [digit, sectors] : table.rows) {
        // The sectors of digit 5 become the lines of section "NO_5" plus the language code, one
        // line per row.
        auto& section = lines["NO_" + std::to_string(digit) + LanguageCode(language)];
        for (const auto& [english, hindi] : sectors) {
            section.push_back(language == Language::English ? english : hindi);
        }
    }
    return lines;
}

SectionInsertion InsertSectionLines(std::string_view source,
                                    const std::map<std::string, std::vector<std::string>>& lines,
                                    bool atStart) {
    SectionInsertion result;
    std::string open;
    std::set<std::string> done;
    // lines.at always finds the key, because put is called only for a text already found in lines.
    const auto put = [&](const std::string& key) {
        for (const std::string& line : lines.at(key)) {
            result.source += line + "\n";
        }
        done.insert(key);
    };
    for (std::string_view line : SplitLines(source)) {
        const std::string text(line);
        const bool keyLine = lines.contains(text);
        // A key line seen while its own section is open closes it. For key A in "A / x / A",
        // atStart false gives "A / x / lines / A" and atStart true gives "A / lines / x / A".
        if (keyLine && open == text) { // the closing key line of the section
            if (!atStart) {
                put(text);
            }
            open.clear();
            result.source += text + "\n";
            continue;
        }
        result.source += text + "\n";
        // Only the first section of each key is filled, and a key line inside another open section
        // is copied unchanged. With atStart false, a section never closed gets no lines and is
        // reported below.
        if (keyLine && open.empty() && !done.contains(text)) {
            open = text;
            if (atStart) {
                put(text);
            }
        }
    }
    // Any key marked done in neither position had no section to fill, so each is reported by name.
    for (const auto& entry : lines) {
        if (!done.contains(entry.first)) {
            result.problems.push_back("no section " + entry.first + " for its table lines");
        }
    }
    return result;
}

} // namespace ori9

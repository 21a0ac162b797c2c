/*
 * Reads a tab-separated table of name totals, each row giving favourable days, colours and gems.
 * It then writes English or Hindi closing lines into a sectioned text after each matching section.
 * ParseClosingTable checks each row against the glossary and the weekday relationships, skips bad
 * rows and records a problem for each. InsertClosingLines turns the kept rows into closing lines
 * through ClosingLines and places them before the second marker line of each section. Both
 * functions return their problems instead of stopping at the first one.
 */
#include "texts/closing_lines.h"

#include "core/date.h"
#include "core/digits.h"
#include "core/relationship.h"
#include "texts/section_reader.h"

#include <set>
#include <utility>

namespace ori9 {

namespace {

// English word -> Hindi word. One Hindi word per English word, so that the two closing
// lines of a key can only differ if the table does.
constexpr std::pair<std::string_view, std::string_view> kGlossary[] = {
    {"Sunday", "रविवार"},
    {"Monday", "सोमवार"},
    {"Tuesday", "मंगलवार"},
    {"Wednesday", "बुधवार"},
    {"Thursday", "गुरुवार"},
    {"Friday", "शुक्रवार"},
    {"Saturday", "शनिवार"},
    {"gold", "सुनहरा"},
    {"orange", "नारंगी"},
    {"yellow", "पीला"},
    {"red", "लाल"},
    {"crimson", "गहरा लाल"},
    {"pink", "गुलाबी"},
    {"white", "सफ़ेद"},
    {"cream", "क्रीम"},
    {"grey", "स्लेटी"},
    {"light grey", "हल्का स्लेटी"},
    {"blue", "नीला"},
    {"light blue", "हल्का नीला"},
    {"dark blue", "गहरा नीला"},
    {"electric blue", "चमकीला नीला"},
    {"light green", "हल्का हरा"},
    {"pale green", "धानी"},
    {"violet", "बैंगनी"},
    {"mauve", "हल्का बैंगनी"},
    {"light brown", "हल्का भूरा"},
    {"black", "काला"},
    {"ruby", "माणिक्य"},
    {"pearl", "मोती"},
    {"yellow sapphire", "पुखराज"},
    {"topaz", "सुनैला"},
    {"hessonite", "गोमेद"},
    {"emerald", "पन्ना"},
    {"diamond", "हीरा"},
    {"white sapphire", "सफ़ेद नीलम"},
    {"opal", "ओपल"},
    {"cat's eye", "लहसुनिया"},
    {"red coral", "मूँगा"},
    {"moonstone", "चंद्रकांत मणि"},
    {"blue sapphire", "नीलम"},
};

// Kept in Sunday-first order, because the position plus one is the index handed to WeekdayValue.
constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

// The planet number of a weekday of the glossary (Sunday 1, Tuesday 9, ...).
int PlanetNumberOfWeekday(std::string_view day) {
    // A word that is not a weekday returns 0. ParseClosingTable only calls this after checking
    // each day against kWeekdays, so it never gets 0 from here.
    for (int index = 1; index <= 7; ++index) {
        if (kWeekdays[index - 1] == day) {
            return WeekdayValue(index);
        }
    }
    return 0;
}

// Gems worn only after a fair trial and trusted advice: their closing line says so.
constexpr std::string_view kCarefulGems[] = {"hessonite", "cat's eye", "blue sapphire"};

// Gems written with "the" in English ("the ruby", but "red coral").
constexpr std::string_view kGemsWithArticle[] = {"ruby",    "pearl",   "topaz", "hessonite",
                                                 "emerald", "diamond", "opal",  "cat's eye"};

// A linear, case-sensitive scan, used for the small constexpr word lists and kWeekdays.
template <typename List> bool Contains(const List& list, std::string_view word) {
    for (std::string_view entry : list) {
        if (entry == word) {
            return true;
        }
    }
    return false;
}

} // namespace

// Splits only on comma plus space, so "red,blue" stays one value. "red, blue" gives two values. An
// empty field gives no values, and a trailing ", " adds no empty value.
std::vector<std::string> SplitTableValues(std::string_view field) {
    std::vector<std::string> values;
    while (!field.empty()) {
        const auto comma = field.find(", ");
        values.emplace_back(field.substr(0, comma));
        field = comma == std::string_view::npos ? std::string_view{} : field.substr(comma + 2);
    }
    return values;
}

// Always returns at least one field. Adjacent tabs give an empty field, so "a\t\tb" has three
// fields and a trailing tab adds an empty last field.
std::vector<std::string_view> SplitTableFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line = line.substr(tab + 1);
    }
}

// Commas go between all words except the last pair, which gets lastJoint.
// {"Monday","Friday","Sunday"} with " and " gives "Monday, Friday and Sunday"; one word comes back
// alone and an empty list as "".
std::string JoinWords(const std::vector<std::string>& words, std::string_view lastJoint) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            joined += i + 1 == words.size() ? std::string(lastJoint) : std::string(", ");
        }
        joined += words[i];
    }
    return joined;
}

namespace {

// A word missing from the glossary stays in English rather than being dropped.
std::vector<std::string> InHindi(const std::vector<std::string>& words) {
    std::vector<std::string> hindi;
    for (const std::string& word : words) {
        hindi.push_back(std::string(HindiGlossaryWord(word).value_or(word)));
    }
    return hindi;
}

// The plural verb is used for two or more words, so the verb matches the joined list it follows.
std::string_view HindiVerb(const std::vector<std::string>& words) {
    return words.size() > 1 ? "हैं" : "है";
}

} // namespace

// Exact, case-sensitive match on the whole English phrase, so "Light blue" is not found.
std::optional<std::string> HindiGlossaryWord(std::string_view english) {
    for (const auto& [from, to] : kGlossary) {
        if (from == english) {
            return std::string(to);
        }
    }
    return std::nullopt;
}

// Every line is counted, blanks and comments included, so each problem names the line as it stands
// in the file.
ClosingTable ParseClosingTable(std::string_view tsv) {
    ClosingTable table;
    std::size_t number = 0;
    for (std::string_view line : SplitLines(tsv)) {
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(number) + ": ";
        const std::vector<std::string_view> fields = SplitTableFields(line);
        // The fifth field, the English closing words, is optional; a row with four fields gets an
        // empty string.
        if (fields.size() < 4 || fields.size() > 5) {
            table.problems.push_back(where + "needs key, days, colours, gems and closing words");
            continue;
        }
        int key = 0;
        // Builds the key from decimal digits. Any non-digit, or a digit after the key reaches
        // 1000, makes it negative, and later digits keep it so. "23" gives 23, an empty field
        // gives 0, and both cases fall to the key >= 10 check.
        for (char c : fields[0]) {
            key = c >= '0' && c <= '9' && key < 1000 ? key * 10 + (c - '0') : -1;
        }
        ClosingValues values{SplitTableValues(fields[1]), SplitTableValues(fields[2]),
                             SplitTableValues(fields[3]),
                             fields.size() == 5 ? std::string(fields[4]) : std::string()};
        // A key read a second time fails here, so the first row with that key is the one kept.
        bool ok = key >= 10 && !values.days.empty() && !values.colours.empty() &&
                  !values.gems.empty() && !table.rows.contains(key);
        for (const std::string& day : values.days) {
            ok = ok && Contains(kWeekdays, day);
        }
        for (const auto* list : {&values.colours, &values.gems}) {
            for (const std::string& word : *list) {
                // The glossary also holds the weekday names, so this check is what keeps a day out
                // of the colour and gem lists.
                ok = ok && HindiGlossaryWord(word).has_value() && !Contains(kWeekdays, word);
            }
        }
        if (!ok) {
            table.problems.push_back(where + "a key read twice, an empty list or a word " +
                                     "that is not in the glossary");
            continue;
        }
        // A day whose number the relationship table calls unfavourable to the total's root
        // would contradict the less favourable days of the same report.
        std::string clash;
        // Every clashing day is gathered before reporting, as "Day (planet)" items joined by
        // commas, so one problem names all of them.
        for (const std::string& day : values.days) {
            const int planet = PlanetNumberOfWeekday(day);
            if (Relationship(RepeatedDigitSum(key), planet) == Verdict::Unfavourable) {
                clash += (clash.empty() ? "" : ", ") + day + " (" + std::to_string(planet) + ")";
            }
        }
        if (!clash.empty()) {
            table.problems.push_back(where + clash + " is unfavourable to " +
                                     std::to_string(RepeatedDigitSum(key)) + ", the root of " +
                                     std::to_string(key));
            continue;
        }
        // Only rows that pass every check reach the table, and a failed row adds exactly one
        // problem.
        table.rows.emplace(key, std::move(values));
    }
    return table;
}

// Only the first gem decides the article: {"ruby","red coral"} gives "the ruby or red coral", but
// {"red coral","ruby"} gives "red coral or ruby".
std::string EnglishGemList(const std::vector<std::string>& gems) {
    const std::string list = JoinWords(gems, " or ");
    return !gems.empty() && Contains(kGemsWithArticle, gems.front()) ? "the " + list : list;
}

std::vector<std::string> HindiGlossaryWords(const std::vector<std::string>& english) {
    return InHindi(english);
}

// Lines start with a space, and englishWords is appended after another space only when present.
// HindiClosingLine does not use englishWords.
std::string EnglishClosingLine(const ClosingValues& values) {
    const std::string gems = EnglishGemList(values.gems);
    std::string line = " Favourable for this name: " + JoinWords(values.days, " and ") + ", " +
                       JoinWords(values.colours, " and ") + ", " + gems + ".";
    if (!values.englishWords.empty()) {
        line += " " + values.englishWords;
    }
    return line;
}

// Each list is translated on its own, and the day and colour verbs agree with their own counts.
// The gem list is joined with the word for "or" and always takes the singular verb.
std::string HindiClosingLine(const ClosingValues& values) {
    const std::vector<std::string> days = InHindi(values.days);
    const std::vector<std::string> colours = InHindi(values.colours);
    const std::vector<std::string> gems = InHindi(values.gems);
    std::string line = " इस नाम के लिए शुभ दिन " + JoinWords(days, " और ") + " ";
    line += HindiVerb(days);
    line += "; शुभ रंग " + JoinWords(colours, " और ") + " ";
    line += HindiVerb(colours);
    line += "; शुभ रत्न " + JoinWords(gems, " या ") + " है।";
    return line;
}

// Lines come in a fixed order: the main line, then one caution per careful gem in table order,
// then the birth-number line, which is always last.
std::vector<std::string> ClosingLines(const ClosingValues& values, Language language) {
    const bool english = language == Language::English;
    std::vector<std::string> lines = {english ? EnglishClosingLine(values)
                                              : HindiClosingLine(values)};
    for (const std::string& gem : values.gems) {
        if (Contains(kCarefulGems, gem)) {
            lines.push_back(english ? " Wear the " + gem +
                                          " only after a fair trial and trusted advice."
                                    : " " + HindiGlossaryWord(gem).value_or(gem) +
                                          " परख और किसी जानकार की सलाह के बाद ही पहनें।");
        }
    }
    // The name's days, colours and gems can differ from those the birth-number readings of
    // the same report give; the report says which come first.
    lines.push_back(english ? "Where these differ from those of your birth number, the birth "
                              "number's days, colours and gems count first."
                            : "जन्मांक के दिन, रंग और रत्न इनसे अलग हों, तो जन्मांक वाले पहले "
                              "माने जाते हैं।");
    return lines;
}

// Each row's marker is "LKY", the key and the language code, for example "LKY23" followed by the
// code. A marker line opens a section, and the same marker seen again closes it, with the closing
// lines inserted just before that second marker. A different marker seen while one is open
// replaces it. Every source line is written back with "\n".
ClosingInsertion InsertClosingLines(std::string_view source, const ClosingTable& table,
                                    Language language) {
    ClosingInsertion result;
    std::map<std::string, std::string> lineOfKey;
    for (const auto& [key, values] : table.rows) {
        std::string lines;
        for (const std::string& line : ClosingLines(values, language)) {
            lines += line + "\n";
        }
        // lineOfKey is a std::map, so the problems for unclosed markers come out in the string
        // order of the markers.
        lineOfKey["LKY" + std::to_string(key) + LanguageCode(language)] = lines;
    }
    std::string open;
    std::set<std::string> closed;
    for (std::string_view line : SplitLines(source)) {
        const std::string text(line);
        const auto closing = lineOfKey.find(text);
        if (closing != lineOfKey.end()) {
            if (open == text) {
                result.source += closing->second;
                closed.insert(text);
                open.clear();
            } else {
                open = text;
            }
        }
        result.source += text + "\n";
    }
    // A marker that never appears, or appears only once, gets no closing lines and is reported
    // here.
    for (const auto& entry : lineOfKey) {
        const std::string& key = entry.first;
        if (!closed.contains(key)) {
            result.problems.push_back("no section " + key + " for its closing line");
        }
    }
    return result;
}

} // namespace ori9

/*
 * Lists the sectioned prediction files, finds each file's sections by scanning for key lines, and
 * gives every section a language and a plain caption. ShippedSections scans the files in
 * SectionedFiles order. EditableSections appends the number readings after them. ShippedLines
 * returns a section's text either from the number-reading table or from the shipped file converted
 * for display. File names are compared in any letter case throughout, through SameLetters.
 */
#include "texts/reading_catalog.h"

#include "core/sun_sign.h"
#include "texts/data_folder.h"
#include "texts/display_text.h"
#include "texts/keys.h"
#include "texts/number_readings.h"
#include "texts/section_reader.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace ori9 {

namespace {

// Compares ASCII letters case-insensitively. The cast to unsigned char keeps std::tolower defined
// for bytes above 127, and strings of different lengths never match.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A whole line that can be a key: capitals, digits, "_" and "-", at most ten of them.
bool IsKeyWord(std::string_view line) {
    // Lowercase letters are not accepted, so a lowercase word on a line of its own is never taken
    // for a key.
    return !line.empty() && line.size() <= kKeyWidth &&
           std::all_of(line.begin(), line.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
           });
}

// The key without its language code.
std::string_view KeyBody(std::string_view key) {
    // Daily keys carry the language code right after "DLY", so "DLYE5F" gives "5F". Every other
    // key loses its last character, so "GN13E" gives "GN13" and "missing-3E" gives "missing-3".
    if (key.rfind("DLY", 0) == 0 && key.size() >= 4) {
        return key.substr(4);
    }
    return key.empty() ? key : key.substr(0, key.size() - 1);
}

// Returns an empty string when the text is no longer than count.
std::string After(std::string_view text, std::size_t count) {
    return std::string(text.size() > count ? text.substr(count) : std::string_view{});
}

const char* VerdictWord(char code) {
    switch (code) {
    case 'F':
        return "favourable day";
    case 'N':
        return "neutral day";
    case 'U':
        return "un-favourable day";
    default:
        return "day";
    }
}

std::string SignName(std::string_view number) {
    // Maps each sign's key number to its English name by asking for day 1 and day 28 of every
    // month. A sign reached twice is written again with the same name. A number missing from the
    // map is returned bare.
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> byNumber;
        for (int month = 1; month <= 12; ++month) {
            for (const int day : {1, 28}) {
                const SunSign& sign = SunSignOf(day, month);
                byNumber[std::to_string(sign.keyNumber)] = sign.englishName;
            }
        }
        return byNumber;
    }();
    const auto found = names.find(std::string(number));
    return found == names.end() ? std::string(number)
                                : std::string(number) + " (" + found->second + ")";
}

std::string MatchCaption(std::string_view body) {
    if (body == "EXECL") {
        return "Match making, excellent (100 %)";
    }
    if (body == "RECO1") {
        return "Match making, recommended: sun signs agree (50 %)";
    }
    if (body == "RECO2") {
        return "Match making, recommended: birth numbers agree (50 %)";
    }
    if (body == "RECON") {
        return "Match making, not recommended (0 %)";
    }
    return "Match making " + std::string(body);
}

std::string Describe(std::string_view file, std::string_view key) {
    const std::string_view body = KeyBody(key);
    const auto is = [&file](const char* name) { return SameLetters(file, name); };
    // Most files put a three-character prefix before the number, so After(body, 3) turns "GN13"
    // into "3".
    if (is(files::kLuckyEnglish) || is(files::kLuckyHindi)) {
        return "Lucky number " + After(body, 3);
    }
    if (is(files::kAlphabet)) {
        return "First letter " + After(body, 3);
    }
    if (is(files::kGeneral1)) {
        return "General predictions, birth number " + After(body, 3);
    }
    if (is(files::kGeneral2)) {
        return "General predictions II, birth number " + After(body, 3);
    }
    if (is(files::kDetailed)) {
        return "Detailed predictions, birth number " + After(body, 3);
    }
    if (is(files::kZodiac)) {
        return "Sun sign " + SignName(After(body, 3));
    }
    if (is(files::kRepetition)) {
        // The repetition keys skip four characters and show underscores as blanks.
        std::string digits = After(body, 4);
        std::replace(digits.begin(), digits.end(), '_', ' ');
        return "Repeated digits " + digits;
    }
    if (is(files::kYearlyAndDaily)) {
        // If the body has neither a "Y-" prefix nor a character after a dash, no later file name
        // matches either, and the caption falls through to the generic one at the end.
        if (body.rfind("Y-", 0) == 0) {
            return "Yearly predictions, year number " + After(body, 2);
        }
        const auto dash = body.find('-');
        if (dash != std::string_view::npos && dash + 1 < body.size()) {
            return "Daily general prediction, number " + std::string(body.substr(0, dash)) + ", " +
                   VerdictWord(body[dash + 1]);
        }
    }
    if (is(files::kMonthly)) {
        return "Monthly predictions, month number " + After(body, 3);
    }
    // For "DLYE5F", the body "5F" gives "number 5, favourable day". The last character picks the
    // verdict, and an unknown letter gives plain "day".
    if (is(files::kDaily) && body.size() >= 2) {
        return "Daily predictions, daily number " + std::string(body.substr(0, body.size() - 1)) +
               ", " + VerdictWord(body.back());
    }
    if (is(files::kShares)) {
        return "Daily share prediction, number " + After(body, 3);
    }
    if (is(files::kMatch)) {
        return MatchCaption(body);
    }
    if (is(kNumberReadingsFile)) {
        return NumberReadingCaption(body);
    }
    // Any other file shows its name and the full key.
    return std::string(file) + " " + std::string(key);
}

} // namespace

const std::vector<std::string>& SectionedFiles() {
    static const std::vector<std::string> names = {
        files::kLuckyEnglish,   files::kLuckyHindi, files::kAlphabet, files::kGeneral1,
        files::kGeneral2,       files::kDetailed,   files::kZodiac,   files::kRepetition,
        files::kYearlyAndDaily, files::kMonthly,    files::kDaily,    files::kShares,
        files::kMatch};
    return names;
}

std::optional<std::string> SectionedFileName(std::string_view name) {
    for (const std::string& file : SectionedFiles()) {
        if (SameLetters(file, name)) {
            return file;
        }
    }
    return std::nullopt;
}

Language SectionLanguage(std::string_view key) {
    const bool daily = key.size() >= 4 && key.rfind("DLY", 0) == 0;
    // An empty key and every code other than 'H' count as English.
    const char code = daily ? key[3] : key.empty() ? 'E' : key.back();
    return code == 'H' ? Language::Hindi : Language::English;
}

std::string SectionCaption(std::string_view file, std::string_view key) {
    return Describe(file, key) + " \u2014 " + LanguageText(SectionLanguage(key));
}

std::vector<SectionId> ShippedSections(const DataFolder& data) {
    std::vector<SectionId> sections;
    for (const std::string& file : SectionedFiles()) {
        const auto content = data.ReadFile(file);
        if (!content) {
            continue;
        }
        // A key opens and closes its sections, so it stands on a line of its own at least twice.
        std::map<std::string_view, int> seen;
        std::vector<std::string_view> order;
        for (const std::string_view line : SplitLines(*content)) {
            if (IsKeyWord(line) && seen[line]++ == 0) {
                order.push_back(line);
            }
        }
        for (const std::string_view key : order) {
            if (seen[key] >= 2) {
                sections.push_back({file, std::string(key)});
            }
        }
    }
    return sections;
}

std::vector<SectionId> EditableSections(const DataFolder& data) {
    std::vector<SectionId> sections = ShippedSections(data);
    // The number readings come after all shipped sections, English before Hindi for each key.
    for (const NumberReadingSection& reading : NumberReadingSections(data)) {
        sections.push_back({kNumberReadingsFile, reading.key});
    }
    return sections;
}

std::optional<std::string> EditableFileName(std::string_view name) {
    // Checked before the sectioned files, since the number-reading file is not in SectionedFiles.
    if (SameLetters(name, kNumberReadingsFile)) {
        return std::string(kNumberReadingsFile);
    }
    return SectionedFileName(name);
}

std::vector<std::string> ShippedLines(const DataFolder& data, const SectionId& section) {
    std::vector<std::string> lines;
    // A number-reading section gives its shipped text as a single line, or no lines for an unknown
    // key. Other sections are converted line by line with DisplayText, using the language taken
    // from the key.
    if (SameLetters(section.file, kNumberReadingsFile)) {
        for (const NumberReadingSection& reading : NumberReadingSections(data)) {
            if (reading.key == section.key) {
                lines.push_back(reading.shipped);
            }
        }
        return lines;
    }
    const Language language = SectionLanguage(section.key);
    for (const std::string& line : data.ReadShippedSection(section.file, section.key).lines) {
        lines.push_back(DisplayText(line, language));
    }
    return lines;
}

} // namespace ori9

/*
 * Implements the calendar, lucky-days, screen-numbers, hindi and section commands. Each runner
 * checks its options first, stopping with a Refusal or UsageError, and then calls the tools or
 * codec functions and writes JSON. calendar and lucky-days share one day layout through WriteDays.
 * screen-numbers converts its list to Windows-1252 line by line before screening. hindi turns
 * hexadecimal font bytes into Unicode and back, and section reads one key of a prediction file
 * through ReadingData.
 */
#include "cli/cli_tools.h"

#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_texts.h"
#include "codecs/bhasha.h"
#include "codecs/cp1252.h"
#include "core/date.h"
#include "core/message_texts.h"
#include "texts/display_text.h"
#include "tools/lucky_calendar.h"
#include "tools/number_screening.h"
#include "tools/printed_tools.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace ori9 {

namespace {

// Only one to six digits pass, so std::stoi never sees a sign and cannot overflow, since 999999
// fits an int. The bounds are inclusive and leading zeros are accepted: with 1 to 12, "07" gives 7
// and "013" is refused as 13.
int WholeNumberOrRefuse(const std::string& text, int low, int high, const std::string& refusal) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw Refusal{refusal};
    }
    const int value = std::stoi(text);
    if (value < low || value > high) {
        throw Refusal{refusal};
    }
    return value;
}

void WriteDays(JsonWriter& json, const std::vector<CalendarDay>& days) {
    json.Key("days").BeginArray();
    for (const CalendarDay& day : days) {
        json.BeginObject()
            .Field("date", FormatDate(day.date))
            .Field("weekday", EnglishWeekday(day.reading.weekday))
            .Field("daily_number", day.reading.dailyNumber)
            .Field("class", std::string(1, VerdictCode(day.reading.verdict)))
            .EndObject();
    }
    json.EndArray();
}

// The list from a file, or from standard input for "-".
std::string ReadList(const std::string& source) {
    std::ostringstream text;
    if (source == "-") {
        // "-" reads standard input through to its end.
        text << std::cin.rdbuf();
        return text.str();
    }
    return ReadInputFile(source);
}

} // namespace

void RunCalendar(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kDailyProperBirthDate);
    // The month must be 1 to 12, and the year must lie within kFirstCalendarYear to
    // kLastCalendarYear, both inclusive.
    const int month =
        WholeNumberOrRefuse(Required(args, "--month"), 1, 12, messages::kChooseBirthMonth);
    const int year = WholeNumberOrRefuse(Required(args, "--year"), kFirstCalendarYear,
                                         kLastCalendarYear, messages::kCalendarYear);
    WriteDays(json, MonthCalendar(birth, month, year));
}

void RunLuckyDays(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kDailyProperBirthDate);
    const Date from = DateOrRefuse(Required(args, "--from"), messages::kLuckyDaysFrom);
    // The count is capped at kMostLuckyDays.
    const int count = WholeNumberOrRefuse(Required(args, "--count"), 1, kMostLuckyDays,
                                          messages::kLuckyDaysCount);
    WriteDays(json, NextFavourableDays(birth, from, count));
}

void RunScreenNumbers(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kProperBirthDate);
    const std::string list = ReadList(Required(args, "--numbers"));
    // The rules read Windows-1252 bytes; a line in other characters is reported as bad.
    std::string bytes;
    // Splits on '\n', and a last line without a newline ends at the end of the text. "12\n" gives
    // one line, not a trailing empty one. Empty lines inside the list are kept, and '\r' stays
    // part of its line.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find('\n', start), list.size());
        const std::string line = list.substr(start, end - start);
        // A line that cannot be converted keeps its UTF-8 bytes, which the screening rules then
        // report as a bad line.
        bytes += Utf8ToCp1252(line).value_or(line) + "\n";
        start = end + 1;
    }
    json.Key("numbers").BeginArray();
    for (const ScreenedNumber& number : ScreenNumbers(bytes, BirthNumber(birth.day))) {
        json.BeginObject().Field("line", number.line).Field("number", Cp1252ToUtf8(number.number));
        // A bad line carries only its error text, converted back to UTF-8, and no total, reduced
        // number or verdict.
        if (number.invalidAt) {
            json.Field("error", Cp1252ToUtf8(BadLineText(number)));
        } else {
            json.Field("total", number.total).Field("reduced", number.reduced);
            json.Key("verdict");
            // A line with no verdict gets null under "verdict".
            number.verdict ? json.String(std::string(1, VerdictCode(*number.verdict)))
                           : json.Null();
        }
        json.EndObject();
    }
    json.EndArray();
}

namespace {

// Spaces are dropped, so "5361" and "53 61" read the same, but any other whitespace is refused. An
// odd digit count is refused, and an empty text gives no bytes.
std::string HexToBytes(const std::string& hex) {
    std::string digits;
    for (char c : hex) {
        if (c != ' ') {
            digits += c;
        }
    }
    if (digits.size() % 2 != 0 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw Refusal{"Please give the bytes as hexadecimal pairs, e.g. \"53 61 75 42 61\""};
    }
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

std::string BytesToHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    // Writes upper-case pairs separated by single spaces; bytes 0x0A and 0xFF give "0A FF", a form
    // that HexToBytes reads back.
    for (unsigned char c : bytes) {
        if (!hex.empty()) {
            hex += ' ';
        }
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

void RunHindi(const CliArgs& args, const CliContext&, JsonWriter& json) {
    // --decode is tried first, so when both options are given --encode is ignored.
    if (const auto hex = args.Value("--decode")) {
        json.Field("unicode", DecodeBhasha(HexToBytes(*hex)));
        return;
    }
    if (const auto text = args.Value("--encode")) {
        const BhashaEncoded encoded = EncodeBhasha(*text);
        if (!encoded.ok()) {
            throw Refusal{encoded.error};
        }
        // The encoded bytes are decoded again, so the output also shows what the font bytes read
        // back as.
        json.Field("hex", BytesToHex(encoded.bytes)).Field("unicode", DecodeBhasha(encoded.bytes));
        return;
    }
    throw UsageError{"hindi needs --decode HEX or --encode TEXT"};
}

// A key carries its language in its last character, except the daily keys (DLYE5F).
Language KeyLanguage(const std::string& key) {
    // Daily keys take their code from the fourth character, so "DLYE5F" gives 'E'. Other keys use
    // their last character, and an empty key counts as English. Any code but 'H' means English.
    const bool daily = key.size() >= 4 && key.rfind("DLY", 0) == 0;
    const char code = daily ? key[3] : key.empty() ? 'E' : key.back();
    return code == 'H' ? Language::Hindi : Language::English;
}

void RunSection(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    if (args.positional().size() != 2) {
        throw UsageError{"section takes FILE and KEY"};
    }
    const std::string& file = args.positional()[0];
    const std::string& key = args.positional()[1];
    const Section section = ReadingData(context).ReadSection(file, key);
    // Only a missing file is refused here.
    if (!section.fileFound) {
        throw Refusal{cli::MissingDataFile(file)};
    }
    std::vector<std::string> lines;
    for (const std::string& line : section.lines) {
        // Each line is shown in the language taken from the key.
        lines.push_back(DisplayText(line, KeyLanguage(key)));
    }
    json.StringList("lines", lines);
}

} // namespace

// The calendar tools, the Hindi font codec and the lines of the prediction files.
std::vector<CliCommand> ToolCommands() {
    // section is the only command here with positional arguments (FILE KEY, two of them), and its
    // runner is also wrapped by WithStoredEdits.
    return {
        {"calendar",
         "every day of a month with its daily number and class",
         {kDobOption, {"--month", 1, "M", "1 to 12"}, {"--year", 1, "Y", "the year"}},
         "",
         0,
         Json(RunCalendar)},
        {"lucky-days",
         "the next favourable days from a date",
         {kDobOption, {"--from", 1, "D", "the first day"}, {"--count", 1, "N", "how many"}},
         "",
         0,
         Json(RunLuckyDays)},
        {"screen-numbers",
         "a list of numbers judged for a date of birth, one number a line",
         {kDobOption, {"--numbers", 1, "FILE|-", "the list, - for standard input"}},
         "",
         0,
         Json(RunScreenNumbers)},
        {"hindi",
         "Hindi text to the Hindi font bytes and back",
         {{"--decode", 1, "HEX", "font bytes as hexadecimal pairs"},
          {"--encode", 1, "TEXT", "Hindi text in Unicode"}},
         "",
         0,
         Json(RunHindi)},
        {"section",
         "the lines of one key of a prediction file",
         {kEditsStoreOption},
         "FILE KEY",
         2,
         WithStoredEdits(Json(RunSection))},
    };
}

} // namespace ori9

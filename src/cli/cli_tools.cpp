#include "cli/cli_tools.h"

#include "cli/cli_errors.h"
#include "cli/cli_options.h"
#include "cli/cli_texts.h"
#include "core/date.h"
#include "core/message_texts.h"
#include "codecs/cp1252.h"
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
        text << std::cin.rdbuf();
        return text.str();
    }
    return ReadInputFile(source);
}

} // namespace

void RunCalendar(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kDailyProperBirthDate);
    const int month =
        WholeNumberOrRefuse(Required(args, "--month"), 1, 12, messages::kChooseBirthMonth);
    const int year = WholeNumberOrRefuse(Required(args, "--year"), kFirstCalendarYear,
                                         kLastCalendarYear, messages::kCalendarYear);
    WriteDays(json, MonthCalendar(birth, month, year));
}

void RunLuckyDays(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kDailyProperBirthDate);
    const Date from = DateOrRefuse(Required(args, "--from"), messages::kLuckyDaysFrom);
    const int count = WholeNumberOrRefuse(Required(args, "--count"), 1, kMostLuckyDays,
                                          messages::kLuckyDaysCount);
    WriteDays(json, NextFavourableDays(birth, from, count));
}

void RunScreenNumbers(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kProperBirthDate);
    const std::string list = ReadList(Required(args, "--numbers"));
    // The rules read Windows-1252 bytes; a line in other characters is reported as bad.
    std::string bytes;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find('\n', start), list.size());
        const std::string line = list.substr(start, end - start);
        bytes += Utf8ToCp1252(line).value_or(line) + "\n";
        start = end + 1;
    }
    json.Key("numbers").BeginArray();
    for (const ScreenedNumber& number : ScreenNumbers(bytes, BirthNumber(birth.day))) {
        json.BeginObject().Field("line", number.line).Field("number", Cp1252ToUtf8(number.number));
        if (number.invalidAt) {
            json.Field("error", Cp1252ToUtf8(BadLineText(number)));
        } else {
            json.Field("total", number.total).Field("reduced", number.reduced);
            json.Key("verdict");
            number.verdict ? json.String(std::string(1, VerdictCode(*number.verdict)))
                           : json.Null();
        }
        json.EndObject();
    }
    json.EndArray();
}

} // namespace ori9

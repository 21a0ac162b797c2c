#include "cli/cli.h"

#include "babynames/baby_name_list.h"
#include "babynames/baby_number.h"
#include "cli/cli_args.h"
#include "cli/cli_batch.h"
#include "cli/cli_clients.h"
#include "cli/cli_daily.h"
#include "cli/cli_errors.h"
#include "cli/cli_match.h"
#include "cli/cli_names.h"
#include "cli/cli_options.h"
#include "cli/cli_texts.h"
#include "cli/cli_tools.h"
#include "cli/json.h"
#include "cli/print_command.h"
#include "core/date.h"
#include "core/message_texts.h"
#include "core/person.h"
#include "daily/daily_prediction.h"
#include "matching/match.h"
#include "numbers/number_match.h"
#include "reports/schedule.h"
#include "reports/screen_report.h"
#include "texts/bhasha.h"
#include "texts/characteristics.h"
#include "texts/cp1252.h"
#include "texts/data_folder.h"
#include "texts/display_text.h"

#include <functional>
#include <ostream>
#include <sstream>

namespace ori9 {

namespace {

constexpr const char* kUsage =
    "usage: ori9-cli COMMAND ...\n"
    "  name TEXT\n"
    "  date TEXT\n"
    "  person --name N --dob D [--lang English|Hindi]\n"
    "  day --dob D --date D [--lang English|Hindi]\n"
    "  match --male D --female D [--lang English|Hindi]\n"
    "  number --number TEXT --dob D [--lang English|Hindi]\n"
    "  schedule --dob D (--yearly SY EY | --monthly SM SY EY [--paper] | --daily FROM TO)\n"
    "           [--today D] [--lang English|Hindi]\n"
    "  baby-number DAYTEXT\n"
    "  hindi --decode HEX | --encode TEXT\n"
    "  section FILE KEY\n"
    "  characteristics --name N [--lang English|Hindi]\n"
    "  spell --name TEXT\n"
    "  suggest-names --name N --dob D [--limit K] [--change-surname] [--lang English|Hindi]\n"
    "  report --name N --dob D --select SELECTOR [--lang English|Hindi] [--years SY EY]\n"
    "         [--yearly] [--monthly SM] [--daily FROM TO] [--today D] [--text]\n"
    "  print --name N --dob D --select ITEM[,ITEM...] [--lang English|Hindi] [--years SY EY]\n"
    "        [--yearly] [--monthly SM] [--daily FROM TO] [--today D] [--start-page N]\n"
    "        (--pdf FILE | --layout)\n"
    "        ITEM: Title Lucky Alpha Gen1 Gen2 Gen3 Sun Rep Ypred Mpred Dpred, or All\n"
    "  batch --clients FILE.csv --select ITEM[,ITEM...] --out DIR [--lang English|Hindi]\n"
    "        [--years SY EY] [--yearly] [--monthly SM] [--daily FROM TO] [--today D]\n"
    "        [--start-page N]\n"
    "  daily --kind general|share --dob D --date D [--lang English|Hindi]\n"
    "  print-days --kind general|share --dob D --name N --dates D1,D2,... [--lang English|Hindi]\n"
    "             (--pdf FILE | --layout)\n"
    "  calendar --dob D --month M --year Y\n"
    "  lucky-days --dob D --from D --count N\n"
    "  screen-numbers --dob D --numbers FILE|-\n";

struct Command {
    std::map<std::string, int> options;
    std::function<void(const CliArgs&, const CliContext&, JsonWriter&)> run;
    // Commands that print plain lines instead of one JSON object.
    std::function<void(const CliArgs&, const CliContext&, std::ostream&)> runText = nullptr;
    // Commands that also tell their progress on stderr.
    std::function<void(const CliArgs&, const CliContext&, JsonWriter&, std::ostream&)>
        runWithProgress = nullptr;
};

int ParseWholeNumber(const std::string& text, const std::string& what) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw Refusal{"Please give a whole number for " + what};
    }
    return std::stoi(text);
}

// The character at a byte offset, whole when it is a UTF-8 sequence.
std::string CharacterAt(const std::string& text, std::size_t at) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    std::string character = text.substr(at, length);
    if (Utf8ToCp1252(character).has_value() || lead < 0x80) {
        return character;
    }
    return Cp1252ToUtf8(text.substr(at, 1)); // not valid UTF-8: show the byte itself
}

void WriteName(JsonWriter& json, const NameReading& name) {
    json.Field("accepted", name.accepted).Field("total", name.total);
    if (name.accepted) {
        json.Field("name_number", name.nameNumber)
            .Field("key_number", name.keyNumber)
            .Field("lky_tag", name.lkyTag)
            .Field("bno_tag", name.bnoTag);
    } else {
        json.NullField("name_number")
            .NullField("key_number")
            .NullField("lky_tag")
            .NullField("bno_tag");
    }
    json.Field("bad", name.bad);
}

void RunName(const CliArgs& args, const CliContext&, JsonWriter& json) {
    if (args.positional().size() != 1) {
        throw UsageError{"name takes one TEXT"};
    }
    const std::string& text = args.positional()[0];
    const NameReading name = ReadName(text);
    WriteName(json, name);
    WriteWorking(json, WorkingOf(text));
    if (!name.accepted) {
        json.Key("error");
        name.refusal != NameRefusal::None ? json.String(NameRefusalText(name.refusal))
                                          : json.Null();
        json.Key("invalid_char");
        name.invalidAt ? json.String(CharacterAt(text, *name.invalidAt)) : json.Null();
        throw Refusal{NameRefusalText(name.refusal), true};
    }
}

void RunDate(const CliArgs& args, const CliContext&, JsonWriter& json) {
    if (args.positional().size() != 1) {
        throw UsageError{"date takes one TEXT"};
    }
    const auto date = ReadDate(args.positional()[0]);
    json.Field("valid", date.has_value());
    if (date) {
        json.Field("birth_number", BirthNumber(date->day)).NullField("error");
        return;
    }
    json.NullField("birth_number").Field("error", messages::kProperBirthDate);
    throw Refusal{messages::kProperBirthDate, true};
}

void RunPerson(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const NameArgument given = NameOption(args);
    const NameReading name = ReadName(given.spelling);
    if (!name.accepted) {
        throw Refusal{NameRefusalText(name.refusal)};
    }
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kProperBirthDate);
    const PersonReading person = ReadPerson(name, birth, language);
    WriteSpellingUsed(json, given);
    WriteName(json, name);
    json.Field("birth_number", person.birthNumber)
        .Field("verdict", std::string(1, VerdictCode(person.verdict)))
        .Field("sentence", DisplayText(person.sentence, language))
        .Field("re", DisplayText(person.verdictWord, language));
    json.Key("suggestion");
    person.suggestion.empty() ? json.Null() : json.String(DisplayText(person.suggestion, language));
    json.Field("sign", person.sign)
        .Field("zodiac_key", person.zodiacKey)
        .StringList("repetition_keys", person.repetitionKeys);
}

void RunDay(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kDailyProperBirthDate);
    const Date day = DateOrRefuse(Required(args, "--date"),
                                  "Please enter a PROPER prediction date - dd/mm/yyyy");
    const DailyReading reading = ReadDay(birth, day);
    const ShareAdvice share =
        ShareAdviceForScreen(reading.dailyNumber, reading.verdict, reading.weekday, language);
    json.Field("weekday", reading.weekday)
        .Field("daily_number", reading.dailyNumber)
        .Field("class", std::string(1, VerdictCode(reading.verdict)))
        .Field("general_key", DailyGeneralKey(reading.dailyNumber, reading.verdict, language))
        .Field("share_key", share.key)
        .Field("advice", DisplayText(TrimSpaces(share.line), language));
}

void RunMatch(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const Date male = DateOrRefuse(Required(args, "--male"), messages::kProperMaleDate);
    const Date female = DateOrRefuse(Required(args, "--female"), messages::kProperFemaleDate);
    const MatchResult result = Match(male, female, language);
    json.Field("male_sign", result.maleSign)
        .Field("female_sign", result.femaleSign)
        .Field("male_number", result.maleNumber)
        .Field("female_number", result.femaleNumber)
        .Field("sign_score", result.signScore)
        .Field("number_score", result.numberScore)
        .Field("total", result.total)
        .Field("key", result.key);
}

void RunNumber(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const std::string number = Required(args, "--number");
    const std::string dobText = Required(args, cli::kDob);
    if (number.empty()) {
        throw Refusal{messages::kTypeNumber};
    }
    const NumberMatch probe = MatchNumber(number, 0, language);
    if (probe.invalidAt) {
        throw Refusal{std::string("You have entered special character  [ ") +
                      CharacterAt(number, *probe.invalidAt) + " ]"};
    }
    if (dobText.size() != 10) {
        throw Refusal{messages::kValidBirthDate};
    }
    const Date birth = DateOrRefuse(dobText, messages::kProperBirthDate);
    const int birthNumber = BirthNumber(birth.day);
    const NumberMatch match = MatchNumber(number, birthNumber, language);
    json.Field("total", match.total)
        .Field("reduced", match.reduced)
        .Field("birth_number", birthNumber);
    json.Key("verdict");
    match.verdict ? json.String(std::string(1, VerdictCode(*match.verdict))) : json.Null();
    json.Key("sentence");
    match.sentence.empty() ? json.Null() : json.String(DisplayText(match.sentence, language));
    json.Key("suggestion");
    match.suggestion.empty() ? json.Null() : json.String(DisplayText(match.suggestion, language));
}

void RunSchedule(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kProperBirthDate);
    Date today = context.today;
    if (const auto text = args.Value(cli::kToday)) {
        today = DateOrRefuse(*text, cli::kProperToday);
    }
    std::vector<Period> periods;
    if (args.Has(cli::kYearly)) {
        periods = YearlySchedule(
            birth, ParseWholeNumber(*args.Value(cli::kYearly, 0), "the start year"),
            ParseWholeNumber(*args.Value(cli::kYearly, 1), "the end year"), language);
    } else if (args.Has(cli::kMonthly)) {
        periods = MonthlySchedule(
            birth, ParseWholeNumber(*args.Value(cli::kMonthly, 0), "the start month"),
            ParseWholeNumber(*args.Value(cli::kMonthly, 1), "the start year"),
            ParseWholeNumber(*args.Value(cli::kMonthly, 2), "the end year"), today,
            args.Has("--paper") ? MonthlyVariant::Paper : MonthlyVariant::Screen, language);
    } else if (args.Has(cli::kDaily)) {
        const Date from = DateOrRefuse(*args.Value(cli::kDaily, 0), messages::kProperDailyStart);
        const Date to = DateOrRefuse(*args.Value(cli::kDaily, 1), messages::kProperDailyEnd);
        periods = DailySchedule(birth, from, to, language);
    } else {
        throw UsageError{"schedule needs --yearly, --monthly or --daily"};
    }
    json.Key("periods").BeginArray();
    for (const Period& period : periods) {
        json.BeginObject()
            .Field("start", FormatDate(period.start))
            .Field("number", period.number)
            .Field("key", period.key)
            .EndObject();
    }
    json.EndArray();
}

void RunBabyNumber(const CliArgs& args, const CliContext&, JsonWriter& json) {
    if (args.positional().size() != 1) {
        throw UsageError{"baby-number takes one DAYTEXT"};
    }
    const int birthNumber = BabyBirthNumber(args.positional()[0]);
    json.Field("birth_number", birthNumber).Key("suitable").BeginArray();
    for (int number : SuitableNumbers(birthNumber)) {
        json.Number(number);
    }
    json.EndArray();
}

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
    if (const auto hex = args.Value("--decode")) {
        json.Field("unicode", DecodeBhasha(HexToBytes(*hex)));
        return;
    }
    if (const auto text = args.Value("--encode")) {
        const BhashaEncoded encoded = EncodeBhasha(*text);
        if (!encoded.ok()) {
            throw Refusal{encoded.error};
        }
        json.Field("hex", BytesToHex(encoded.bytes)).Field("unicode", DecodeBhasha(encoded.bytes));
        return;
    }
    throw UsageError{"hindi needs --decode HEX or --encode TEXT"};
}

// A key carries its language in its last character, except the daily keys (DLYE5F).
Language KeyLanguage(const std::string& key) {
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
    const Section section = DataFolder(context.dataFolder).ReadSection(file, key);
    if (!section.fileFound) {
        throw Refusal{cli::MissingDataFile(file)};
    }
    std::vector<std::string> lines;
    for (const std::string& line : section.lines) {
        lines.push_back(DisplayText(line, KeyLanguage(key)));
    }
    json.StringList("lines", lines);
}

void RunCharacteristics(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const NameReading name = ReadName(NameOption(args).spelling);
    if (!name.accepted) {
        throw Refusal{NameRefusalText(name.refusal)};
    }
    const char* file =
        language == Language::English ? kEnglishCharacteristicsFile : kHindiCharacteristicsFile;
    const auto content = DataFolder(context.dataFolder).ReadFile(file);
    if (!content) {
        throw Refusal{cli::MissingDataFile(file)};
    }
    std::vector<std::string> lines;
    for (const std::string& line : CharacteristicsLines(*content, {name.lkyTag, name.bnoTag})) {
        lines.push_back(DisplayText(line, language) + "  "); // as the main screen's list shows them
    }
    json.StringList("lines", lines);
}

// The personal report as the report window shows it, one list line per output line.
ScreenReport ReportFromArgs(const CliArgs& args, const CliContext& context) {
    const Language language = LanguageOption(args);
    const NameArgument given = NameOption(args);
    const NameReading name = ReadName(given.spelling);
    if (!name.accepted) {
        throw Refusal{NameRefusalText(name.refusal)};
    }
    const std::string birthText = Required(args, cli::kDob);
    const Date birth = DateOrRefuse(birthText, messages::kProperBirthDate);
    Date today = context.today;
    if (const auto text = args.Value(cli::kToday)) {
        today = DateOrRefuse(*text, cli::kProperToday);
    }
    ReportRequest request;
    const std::string selector = Required(args, "--select");
    (selector == "All2" ? request.shw1 : request.shw) = selector;
    request.luckyNumber = name.total;
    request.birthNumber = BirthNumber(birth.day);
    request.nameOk = given.spelling;
    request.birthDateText = birthText;
    request.language = language;
    request.startYearText = args.Value(cli::kYears, 0).value_or(std::to_string(today.year));
    request.endYearText = args.Value(cli::kYears, 1).value_or(std::to_string(today.year + 1));
    request.yearly = args.Has(cli::kYearly);
    request.monthly = args.Has(cli::kMonthly);
    request.startMonthText = args.Value(cli::kMonthly).value_or(std::to_string(today.month));
    request.daily = args.Has(cli::kDaily);
    request.dailyFromText = args.Value(cli::kDaily, 0).value_or(FormatDate(today));
    request.dailyToText = args.Value(cli::kDaily, 1).value_or(FormatDate(AddDays(today, 365)));
    request.today = today;
    return BuildScreenReport(request, DataFolder(context.dataFolder));
}

// The report as one JSON object: the window's caption and lines (Hindi in Unicode), and
// where a daily schedule that was cut short ends.
void RunReport(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const ScreenReport report = ReportFromArgs(args, context);
    WriteSpellingUsed(json, NameOption(args));
    json.Field("opens", report.opens);
    if (!report.opens) {
        return;
    }
    json.Field("caption", report.caption);
    json.Key("lines").BeginArray();
    for (const std::string& line : report.lines) {
        json.String(DisplayText(line, report.language));
    }
    json.EndArray();
    report.dailyCutAt ? json.Field("daily_cut_at", FormatDate(*report.dailyCutAt))
                      : json.NullField("daily_cut_at");
}

// --text: the lines alone, as the window shows them.
void RunReportText(const CliArgs& args, const CliContext& context, std::ostream& out) {
    const ScreenReport report = ReportFromArgs(args, context);
    if (!report.opens) {
        return;
    }
    for (const std::string& line : report.lines) {
        out << DisplayText(line, report.language) << "\n";
    }
}

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"name", {{}, RunName}},
        {"date", {{}, RunDate}},
        {"person", {{{cli::kName, 1}, {cli::kDob, 1}, {cli::kLang, 1}}, RunPerson}},
        {"day", {{{cli::kDob, 1}, {"--date", 1}, {cli::kLang, 1}}, RunDay}},
        {"match", {{{"--male", 1}, {"--female", 1}, {cli::kLang, 1}}, RunMatch}},
        {"number", {{{"--number", 1}, {cli::kDob, 1}, {cli::kLang, 1}}, RunNumber}},
        {"schedule",
         {{{cli::kDob, 1},
           {cli::kYearly, 2},
           {cli::kMonthly, 3},
           {"--paper", 0},
           {cli::kDaily, 2},
           {cli::kToday, 1},
           {cli::kLang, 1}},
          RunSchedule}},
        {"baby-number", {{}, RunBabyNumber}},
        {"hindi", {{{"--decode", 1}, {"--encode", 1}}, RunHindi}},
        {"section", {{}, RunSection}},
        {"characteristics", {{{cli::kName, 1}, {cli::kLang, 1}}, RunCharacteristics}},
        {"spell",
         {{{cli::kName, 1}},
          [](const CliArgs& args, const CliContext&, JsonWriter& json) {
              RunSpell(Required(args, cli::kName), json);
          }}},
        {"suggest-names",
         {{{cli::kName, 1},
           {cli::kDob, 1},
           {"--limit", 1},
           {cli::kChangeSurname, 0},
           {cli::kLang, 1}},
          RunSuggestNames}},
        {"report",
         {{{cli::kName, 1},
           {cli::kDob, 1},
           {cli::kLang, 1},
           {"--select", 1},
           {cli::kYears, 2},
           {cli::kYearly, 0},
           {cli::kMonthly, 1},
           {cli::kDaily, 2},
           {cli::kToday, 1},
           {"--text", 0}},
          RunReport,
          RunReportText}},
        {"print",
         {{{"--name", 1},
           {"--dob", 1},
           {"--lang", 1},
           {"--select", 1},
           {"--years", 2},
           {"--yearly", 0},
           {"--monthly", 1},
           {"--daily", 2},
           {"--today", 1},
           {"--start-page", 1},
           {"--pdf", 1},
           {"--layout", 0}},
          RunPrint}},
        {"batch",
         {{{"--clients", 1},
           {"--select", 1},
           {"--out", 1},
           {cli::kLang, 1},
           {cli::kYears, 2},
           {cli::kYearly, 0},
           {cli::kMonthly, 1},
           {cli::kDaily, 2},
           {cli::kToday, 1},
           {"--start-page", 1}},
          nullptr,
          nullptr,
          RunBatch}},
        {"daily", {{{"--kind", 1}, {cli::kDob, 1}, {"--date", 1}, {cli::kLang, 1}}, RunDaily}},
        {"print-days",
         {{{"--kind", 1},
           {cli::kDob, 1},
           {cli::kName, 1},
           {"--dates", 1},
           {cli::kLang, 1},
           {"--pdf", 1},
           {"--layout", 0}},
          RunPrintDays}},
        {"print-match",
         {{{"--male-name", 1},
           {"--male", 1},
           {"--female-name", 1},
           {"--female", 1},
           {cli::kLang, 1},
           {"--pdf", 1},
           {"--layout", 0}},
          RunPrintMatch}},
        {"letters",
         {{{"--store", 1},
           {"--month", 1},
           {"--ref", 1},
           {cli::kToday, 1},
           {cli::kLang, 1},
           {"--pdf", 1},
           {"--layout", 0}},
          RunLetters}},
        {"calendar", {{{cli::kDob, 1}, {"--month", 1}, {"--year", 1}}, RunCalendar}},
        {"lucky-days", {{{cli::kDob, 1}, {"--from", 1}, {"--count", 1}}, RunLuckyDays}},
        {"screen-numbers", {{{cli::kDob, 1}, {"--numbers", 1}}, RunScreenNumbers}},
    };
    return commands;
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        (args.empty() ? err : out) << kUsage << kStoreUsage;
        return args.empty() ? 1 : 0;
    }
    if (IsStoreCommand(args[0])) {
        return RunStoreCommand(args, out, err, context);
    }
    const auto command = Commands().find(args[0]);
    if (command == Commands().end()) {
        err << "unknown command " << args[0] << "\n" << kUsage;
        return 1;
    }
    std::string parseError;
    const auto parsed =
        CliArgs::Parse({args.begin() + 1, args.end()}, command->second.options, parseError);
    if (!parsed) {
        err << parseError << "\n";
        return 1;
    }
    JsonWriter json;
    json.BeginObject();
    std::ostringstream text;
    try {
        if (command->second.runText && (!command->second.run || parsed->Has("--text"))) {
            command->second.runText(*parsed, context, text);
            out << text.str();
            return 0;
        }
        if (command->second.runWithProgress) {
            command->second.runWithProgress(*parsed, context, json, err);
        } else {
            command->second.run(*parsed, context, json);
        }
    } catch (const Refusal& refusal) {
        if (refusal.withJson) {
            json.EndObject();
            out << json.text() << "\n";
        }
        err << refusal.message << "\n";
        return 2;
    } catch (const UsageError& usage) {
        err << usage.message << "\n" << kUsage;
        return 1;
    }
    json.EndObject();
    out << json.text() << "\n";
    return 0;
}

} // namespace ori9

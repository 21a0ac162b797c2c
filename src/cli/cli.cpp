#include "cli/cli.h"

#include "babynames/baby_name_list.h"
#include "babynames/baby_number.h"
#include "cli/cli_args.h"
#include "cli/cli_batch.h"
#include "cli/cli_clients.h"
#include "cli/cli_command.h"
#include "cli/cli_daily.h"
#include "cli/cli_errors.h"
#include "cli/cli_match.h"
#include "cli/cli_migrate.h"
#include "cli/cli_names.h"
#include "cli/cli_options.h"
#include "cli/cli_readings.h"
#include "cli/cli_stores.h"
#include "cli/cli_texts.h"
#include "cli/cli_tools.h"
#include "cli/json.h"
#include "cli/print_command.h"
#include "core/date.h"
#include "core/message_texts.h"
#include "core/person.h"
#include "core/safe_file_writer.h"
#include "core/text_trim.h"
#include "daily/daily_prediction.h"
#include "matching/match.h"
#include "numbers/number_match.h"
#include "reports/schedule.h"
#include "reports/screen_report.h"
#include "codecs/bhasha.h"
#include "texts/characteristics.h"
#include "codecs/cp1252.h"
#include "texts/data_folder.h"
#include "texts/display_text.h"

#include <functional>
#include <ostream>
#include <set>
#include <sstream>

namespace ori9 {

namespace {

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
    const std::string text = NameText(args.positional()[0]);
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
        .Field("advice", DisplayText(Trim(share.line), language));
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
    const std::string number = PlainText(Required(args, "--number"), "number");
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
        const auto [start, end] =
            YearRangeOrRefuse(*args.Value(cli::kYearly, 0), *args.Value(cli::kYearly, 1),
                              messages::kEndYearBeforeStart);
        periods = YearlySchedule(birth, start, end, language);
    } else if (args.Has(cli::kMonthly)) {
        const int month = MonthOrRefuse(*args.Value(cli::kMonthly, 0), messages::kChooseBirthMonth);
        const auto [start, end] =
            YearRangeOrRefuse(*args.Value(cli::kMonthly, 1), *args.Value(cli::kMonthly, 2),
                              cli::kMonthlyEndYearBeforeStart);
        periods = MonthlySchedule(
            birth, month, start, end, today,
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
    const Section section = ReadingData(context).ReadSection(file, key);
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
    CheckPeriodOptions(args);
    const std::string birthText = Required(args, cli::kDob);
    const Date birth = DateOrRefuse(birthText, messages::kProperBirthDate);
    Date today = context.today;
    if (const auto text = args.Value(cli::kToday)) {
        today = DateOrRefuse(*text, cli::kProperToday);
    }
    ReportRequest request;
    const std::string selector = Required(args, "--select");
    request.mode = ReportModeFromText(selector);
    if (request.mode != ReportMode::All2) {
        request.shw = selector;
    }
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
    return BuildScreenReport(request, ReadingData(context));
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

// --text: the lines alone, as the window shows them; otherwise one JSON object.
void RunReportCommand(const CliArgs& args, const CliContext& context, CommandOutput& output) {
    if (args.Has("--text")) {
        output.plainText = true;
        std::ostringstream text; // nothing is printed when the report is refused
        RunReportText(args, context, text);
        output.out << text.str();
        return;
    }
    RunReport(args, context, output.json);
}

// Commands that also write notes or progress on stderr.
using NotingHandler = void (*)(const CliArgs&, const CliContext&, JsonWriter&, std::ostream&);
CommandHandler WithNotes(NotingHandler handler) {
    return [handler](const CliArgs& args, const CliContext& context, CommandOutput& output) {
        handler(args, context, output.json, output.err);
    };
}

const CliOption kLangOption{cli::kLang, 1, "English|Hindi", "language of the texts (English)"};
const CliOption kDobOption{cli::kDob, 1, "D", "date of birth, dd/mm/yyyy"};
const CliOption kNameOption{cli::kName, 1, "N", "the name (small letters become capitals)"};
const CliOption kTodayOption{cli::kToday, 1, "D", "the date taken as today"};
const CliOption kStoreOption{"--store", 1, "DIR|ADDRESS",
                             "the folder of the stores Base and Baby, or a register server "
                             "(postgresql://user@host/db, or host=... dbname=...)"};
const CliOption kEditsStoreOption{"--store", 1, "DIR|ADDRESS",
                                  "the folder of the client store that keeps edited readings, "
                                  "or a register server"};
const CliOption kPdfOption{"--pdf", 1, "FILE", "write the printout into a PDF file"};
const CliOption kLayoutOption{"--layout", kFlag, "", "list the printed lines as JSON"};

// The period options of the report and the printed report.
std::vector<CliOption> PeriodOptions() {
    return {{"--select", 1, "ITEM", ""},
            {cli::kYears, 2, "SY EY", "start and end year of the yearly and monthly readings"},
            {cli::kYearly, kFlag, "", "add the yearly readings"},
            {cli::kMonthly, 1, "SM", "add the monthly readings from month SM"},
            {cli::kDaily, 2, "FROM TO", "add the daily readings of these dates"},
            kTodayOption,
            kLangOption};
}

std::vector<CliOption> With(std::vector<CliOption> options, std::vector<CliOption> more) {
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

} // namespace

// A PDF is never written over a register, a file of another kind, a folder, a device or
// through a link: refused before anything is printed (the PDF writer checks again).
CommandHandler RefusingUnsafePdfTargets(CommandHandler handler) {
    return [handler](const CliArgs& args, const CliContext& context, CommandOutput& output) {
        if (const auto file = args.Value("--pdf")) {
            CheckWriteTarget(*file, FileKind::Pdf, StoreFilesOf(ResolveStores(args, context)));
        }
        handler(args, context, output);
    };
}

// Commands that read prediction texts use the edited readings of --store DIR.
CommandHandler WithStoredEdits(CommandHandler handler) {
    return [handler](const CliArgs& args, const CliContext& context, CommandOutput& output) {
        const auto store = args.Value("--store");
        if (!store) {
            handler(args, context, output);
            return;
        }
        CliContext withEdits = context;
        withEdits.readingEdits = StoredReadingEdits(*store);
        handler(args, withEdits, output);
    };
}

// The FILE KEY or FILE words of a texts command, refused when there are not `count`.
const std::vector<std::string>& TextsWords(const CliArgs& args, std::size_t count,
                                           const char* usage) {
    if (args.positional().size() != count) {
        throw UsageError{usage};
    }
    return args.positional();
}

std::string StoreFolderOrRefuse(const CliArgs& args) {
    const auto store = args.Value("--store");
    if (!store) {
        throw UsageError{"texts needs --store DIR, the folder of the client store"};
    }
    return *store;
}

void RunTextsList(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    TextsList(StoreFolderOrRefuse(args), args.Has("--edited"), DataFolder(context.dataFolder),
              json);
}

void RunTextsShow(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const auto& words = TextsWords(args, 2, "texts show takes FILE KEY");
    TextsShow(StoreFolderOrRefuse(args), words[0], words[1], DataFolder(context.dataFolder), json);
}

void RunTextsSet(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const auto& words = TextsWords(args, 2, "texts set takes FILE KEY");
    const std::string store = StoreFolderOrRefuse(args);
    TextsSet(store, words[0], words[1], ReadTextSource(Required(args, "--from")),
             DataFolder(context.dataFolder), json);
}

void RunTextsReset(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const std::string store = StoreFolderOrRefuse(args);
    const std::vector<std::string>& words = args.positional();
    if (args.Has("--all")) {
        if (!words.empty()) {
            throw UsageError{"texts reset --all takes no FILE KEY"};
        }
        TextsResetAll(store, json);
        return;
    }
    if (words.size() != 2) {
        throw UsageError{"texts reset takes FILE KEY, or --all"};
    }
    TextsReset(store, words[0], words[1], DataFolder(context.dataFolder), json);
}

void RunTextsExport(const CliArgs& args, const CliContext&, JsonWriter& json) {
    const auto& words = TextsWords(args, 1, "texts export takes FILE");
    TextsExport(StoreFolderOrRefuse(args), words[0], json);
}

void RunTextsImport(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const auto& words = TextsWords(args, 1, "texts import takes FILE");
    const std::string store = StoreFolderOrRefuse(args);
    TextsImport(store, ReadTextSource(words[0]), DataFolder(context.dataFolder), json);
}

void RunSpellCommand(const CliArgs& args, const CliContext&, JsonWriter& json) {
    RunSpell(Required(args, cli::kName), json);
}

CommandHandler Json(JsonHandler handler) {
    return [handler](const CliArgs& args, const CliContext& context, CommandOutput& output) {
        handler(args, context, output.json);
    };
}

const std::vector<CliCommand>& CliCommands() {
    static const std::vector<CliCommand> commands = {
        {"name", "the numbers of a name", {}, "TEXT", 1, Json(RunName)},
        {"date",
         "whether a date of birth is accepted, and its birth number",
         {},
         "TEXT",
         1,
         Json(RunDate)},
        {"person",
         "what the main screen shows for a name and a date of birth",
         {kNameOption, kDobOption, kLangOption},
         "",
         0,
         Json(RunPerson)},
        {"day",
         "the daily number and class of a day",
         {kDobOption, {"--date", 1, "D", "the day"}, kLangOption},
         "",
         0,
         Json(RunDay)},
        {"match",
         "match making of a couple",
         {{"--male", 1, "D", "his date of birth"},
          {"--female", 1, "D", "her date of birth"},
          kLangOption},
         "",
         0,
         Json(RunMatch)},
        {"number",
         "a house, vehicle or telephone number against a date of birth",
         {{"--number", 1, "TEXT", "the number"}, kDobOption, kLangOption},
         "",
         0,
         Json(RunNumber)},
        {"schedule",
         "the yearly, monthly or daily periods of a date of birth",
         {kDobOption,
          {cli::kYearly, 2, "SY EY", "the years from SY to before EY"},
          {cli::kMonthly, 3, "SM SY EY", "the months from SM of SY"},
          {"--paper", kFlag, "", "the months as the printed report counts them"},
          {cli::kDaily, 2, "FROM TO", "every day from FROM to TO"},
          kTodayOption,
          kLangOption},
         "",
         0,
         Json(RunSchedule)},
        {"baby-number",
         "the birth number of a baby's day of birth, and the suitable numbers",
         {},
         "DAYTEXT",
         1,
         Json(RunBabyNumber)},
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
        {"characteristics",
         "the main characteristics of a name",
         {kNameOption, kLangOption},
         "",
         0,
         Json(RunCharacteristics)},
        {"spell",
         "the Roman spellings of a name typed in Devanagari, the most usual first",
         {{cli::kName, 1, "TEXT", "the name"}},
         "",
         0,
         Json(RunSpellCommand)},
        {"suggest-names",
         "spellings of a name that suit the birth number",
         {kNameOption,
          kDobOption,
          {"--limit", 1, "K", "at most K spellings"},
          {cli::kChangeSurname, kFlag, "", "the surname may change too"},
          kLangOption},
         "",
         0,
         Json(RunSuggestNames)},
        {"report", "the personal report as the report window shows it",
         With({kNameOption,
               kDobOption,
               {"--text", kFlag, "", "the lines alone, not JSON"},
               kEditsStoreOption},
              PeriodOptions()),
         "", 0, WithStoredEdits(RunReportCommand)},
        {"print",
         "the printed report (ITEM: Title Lucky Alpha Gen1 Gen2 Gen3 Sun Rep Ypred Mpred "
         "Dpred, several joined by commas, or All)",
         With({kNameOption,
               kDobOption,
               {"--start-page", 1, "N", "number of the first page"},
               kPdfOption,
               kLayoutOption,
               kStoreOption},
              PeriodOptions()),
         "", 0, RefusingUnsafePdfTargets(WithStoredEdits(WithNotes(RunPrint)))},
        {"batch", "one printed report per client of a register CSV file, as PDFs in a folder",
         With({{"--clients", 1, "FILE.csv", "the register file"},
               {"--out", 1, "DIR", "the folder of the PDFs"},
               {"--start-page", 1, "N", "number of the first page"},
               {"--jobs", 1, "N", "clients printed at once (one per core)"},
               kStoreOption},
              PeriodOptions()),
         "", 0, WithNotes(RunBatch)}, // reads the edits of --store once, for every worker
        {"daily",
         "the daily general or share-market prediction of a day",
         {{"--kind", 1, "general|share", ""},
          kDobOption,
          {"--date", 1, "D", "the day"},
          kLangOption,
          kEditsStoreOption},
         "",
         0,
         WithStoredEdits(Json(RunDaily))},
        {"print-days",
         "the daily predictions of several days, printed as one job",
         {{"--kind", 1, "general|share", ""},
          kDobOption,
          kNameOption,
          {"--dates", 1, "D1,D2,...", "the days"},
          kLangOption,
          kPdfOption,
          kLayoutOption,
          kStoreOption},
         "",
         0,
         RefusingUnsafePdfTargets(WithStoredEdits(WithNotes(RunPrintDays)))},
        {"print-match",
         "the printed match report of a couple",
         {{"--male-name", 1, "N", "his name"},
          {"--male", 1, "D", "his date of birth"},
          {"--female-name", 1, "N", "her name"},
          {"--female", 1, "D", "her date of birth"},
          kLangOption,
          kPdfOption,
          kLayoutOption,
          kStoreOption},
         "",
         0,
         RefusingUnsafePdfTargets(WithStoredEdits(WithNotes(RunPrintMatch)))},
        {"letters",
         "the birthday letters of the clients born in a month, or of one client",
         {{"--month", 1, "M", "the month of birth, 1 to 12"},
          {"--ref", 1, "R", "the registration number of one client"},
          kTodayOption,
          kLangOption,
          kPdfOption,
          kLayoutOption,
          kStoreOption},
         "",
         0,
         RefusingUnsafePdfTargets(WithNotes(RunLetters))},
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
        {"clients add",
         "save a client in the register",
         {{cli::kName, 1, "N", "the name (small letters become capitals)"},
          kDobOption,
          {"--add1", 1, "A1", "address"},
          {"--add2", 1, "A2", "address"},
          {"--add3", 1, "A3", "city"},
          {"--ref", 1, "R", "registration number (the next one)"},
          kTodayOption,
          kStoreOption},
         "",
         0,
         WithNotes(RunClientsAdd)},
        {"clients list",
         "the clients, all or by number, name or month of birth",
         {{"--ref", 1, "PREFIX", "numbers starting so"},
          {cli::kName, 1, "PREFIX", "names starting so"},
          {"--month", 1, "M", "born in month M"},
          kStoreOption},
         "",
         0,
         WithNotes(RunClientsList)},
        {"clients next-ref",
         "the next registration number",
         {kStoreOption},
         "",
         0,
         WithNotes(RunClientsNextRef)},
        {"clients delete",
         "delete the client of a number (refused when several hold it)",
         {{"--ref", 1, "R", "the registration number"}, kStoreOption},
         "",
         0,
         WithNotes(RunClientsDelete)},
        {"clients export",
         "write the register into a CSV file",
         {kStoreOption},
         "FILE",
         1,
         WithNotes(RunClientsExport)},
        {"clients import",
         "add every client of a CSV file, or none",
         {{"--renumber", kFlag, "", "new numbers for rows whose REF_NO a client holds"},
          kTodayOption,
          kStoreOption},
         "FILE",
         1,
         WithNotes(RunClientsImport)},
        {"clients backup",
         "a copy of the client store",
         {kStoreOption},
         "FILE",
         1,
         WithNotes(RunClientsBackup)},
        {"clients check",
         "check the register file, and list numbers held by more than one client",
         {kStoreOption},
         "",
         0,
         WithNotes(RunClientsCheck)},
        {"store passphrase",
         "give the register a passphrase (read twice from the terminal or standard input; "
         "ORI9_PASSPHRASE gives the current one)",
         {{"--remove", kFlag, "", "put the built-in key back"}, kStoreOption},
         "",
         0,
         WithNotes(RunStorePassphrase)},
        {"migrate",
         "copy a register folder into an empty register server, or a server register into a "
         "folder",
         {{"--from", 1, "DIR|ADDRESS", "the register copied"},
          {"--to", 1, "ADDRESS|DIR", "the empty register it goes into"}},
         "",
         0,
         WithNotes(RunMigrate)},
        {"letterhead",
         "show the letterhead, or change its lines (FIELD: HEADER H1 H2 H3 F1 F2), the notice "
         "under its pages (NOTICE_E, NOTICE_H; NOTICE=off for none), H3_ON_PAGES=on|off and "
         "the logo",
         {{"--set", kRepeatable, "FIELD=VALUE", "one or more lines to change"},
          {"--logo", 1, "FILE", "a PNG image printed on title pages and letters"},
          {"--remove-logo", kFlag, "", "print without a logo"},
          kStoreOption},
         "",
         0,
         WithNotes(RunLetterhead)},
        {"texts list",
         "the sections of the prediction files, with their captions",
         {{"--edited", kFlag, "", "only those with an edited reading"}, kEditsStoreOption},
         "",
         0,
         Json(RunTextsList)},
        {"texts show",
         "the lines of one section as the report uses them",
         {kEditsStoreOption},
         "FILE KEY",
         2,
         Json(RunTextsShow)},
        {"texts set",
         "keep an edited reading of one section (UTF-8, one line per line)",
         {{"--from", 1, "PATH|-", "the text, - for standard input"}, kEditsStoreOption},
         "FILE KEY",
         2,
         Json(RunTextsSet)},
        {"texts reset",
         "go back to the shipped text of one section, or of every section",
         {{"--all", kFlag, "", "every edited section"}, kEditsStoreOption},
         "[FILE KEY]",
         2,
         Json(RunTextsReset)},
        {"texts export",
         "every edited reading, both languages, into one JSON file",
         {kEditsStoreOption},
         "FILE",
         1,
         Json(RunTextsExport)},
        {"texts import",
         "the edited readings of an export file (others are kept)",
         {kEditsStoreOption},
         "FILE",
         1,
         Json(RunTextsImport)},
        {"baby-names",
         "the baby names of one sex, or those for a day of birth and first letter",
         {{"--gender", 1, "Male|Female", ""},
          {"--day", 1, "DAYTEXT", "the day of birth"},
          {"--alpha", 1, "A", "the first letter group"},
          kStoreOption},
         "",
         0,
         Json(RunBabyNames)},
    };
    return commands;
}

} // namespace ori9

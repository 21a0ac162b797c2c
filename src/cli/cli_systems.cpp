/*
 * Builds the loshu, kua and print-numbers commands of ori9-cli, and the --system option that the
 * name command also uses. Each runner reads and checks all its options first, stopping with a
 * Refusal or UsageError, and only then writes fields to the JsonWriter in a fixed order. loshu and
 * kua are wrapped by Json(...). print-numbers takes the whole CommandOutput because it also draws
 * a page, into a PDF or a recorded layout, and reads the letterhead with `err`. The number
 * readings are loaded from the data folder on every run, and a damaged readings file stops the
 * command with an IoError.
 */
#include "cli/cli_systems.h"

#include "cli/cli_errors.h"
#include "cli/cli_names.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "cli/cli_texts.h"
#include "cli/print_command.h"
#include "codecs/cp1252.h"
#include "core/destiny_number.h"
#include "core/io_error.h"
#include "core/kua_number.h"
#include "core/lo_shu_grid.h"
#include "core/message_texts.h"
#include "core/person.h"
#include "core/safe_file_writer.h"
#include "print/recording_device.h"
#include "reports/printed_numbers.h"
#include "texts/data_folder.h"
#include "texts/hindi_name.h"
#include "texts/number_readings.h"

#include <string>
#include <vector>

namespace ori9 {

namespace {

constexpr const char* kSystem = "--system";
constexpr const char* kWith = "--with";
constexpr const char* kSex = "--sex";
constexpr const char* kChooseLetterTable = "Please choose the letter table chaldean or pythagorean";
constexpr const char* kWithBoth = "--with takes driver,conductor: the birth and the destiny "
                                  "number are added together";
constexpr const char* kChooseSex = "Please choose the sex male or female";

// driver,conductor in either order, both named once.
bool WithDriverAndConductor(const CliArgs& args) {
    const auto with = args.Value(kWith);
    if (!with) {
        return false;
    }
    // Only these two exact spellings pass. A missing --with means false, but a wrong value such as
    // "driver" or "Driver,Conductor" stops the command instead of being ignored.
    if (*with != "driver,conductor" && *with != "conductor,driver") {
        throw Refusal{kWithBoth};
    }
    return true;
}

// Any problem reported by the loader stops the command, even when most readings loaded. The
// message quotes only the first problem, and the path in the error is the data folder joined with
// the readings folder and file names.
NumberReadingTable ReadingsOrThrow(const CliContext& context) {
    const DataFolder data(context.dataFolder);
    NumberReadingTable table = LoadNumberReadings(data);
    if (!table.problems.empty()) {
        throw IoError(IoError::Kind::Damaged,
                      (context.dataFolder / kNumberReadingsFolder / kNumberReadingsFile).string(),
                      "The readings of the Lo Shu grid and the Kua number cannot be read (" +
                          table.problems.front() + ")");
    }
    return table;
}

// Writes the key and then the array; an empty vector gives [].
void WriteNumberList(JsonWriter& json, std::string_view key, const std::vector<int>& numbers) {
    json.Key(key).BeginArray();
    for (const int number : numbers) {
        json.Number(number);
    }
    json.EndArray();
}

// All inputs are checked and the readings loaded before the first JSON field, so a refusal never
// leaves a half-written object. The driver is the birth number of the day alone, and the conductor
// is the reduced destiny number of the whole date.
void RunLoShu(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kProperBirthDate);
    const bool withBoth = WithDriverAndConductor(args);
    const LoShuGrid grid = LoShuGridOf(birth, withBoth);
    const NumberReadingTable readings = ReadingsOrThrow(context);
    json.Field("with_driver_conductor", withBoth)
        .Field("driver", BirthNumber(birth.day))
        .Field("conductor", DestinyNumberOf(birth).number);
    json.Key("counts").BeginObject();
    // The counts are indexed by the number itself, so entries 1 to 9 are read and entry 0 is not.
    // The keys are the strings "1" to "9".
    for (int number = 1; number <= 9; ++number) {
        json.Field(std::to_string(number), grid.counts[static_cast<std::size_t>(number)]);
    }
    json.EndObject();
    WriteNumberList(json, "missing", grid.missing);
    WriteNumberList(json, "repeated", grid.repeated);
    json.Key("planes").BeginObject();
    // completePlanes lines up with kLoShuPlanes by position, so each flag is written under the
    // name of the plane at the same index.
    for (std::size_t i = 0; i < kLoShuPlanes.size(); ++i) {
        json.Field(LoShuPlaneName(kLoShuPlanes[i]), grid.completePlanes[i]);
    }
    json.EndObject();
    std::vector<std::string> texts;
    // Each key is looked up in the chosen language. The "reading_keys" and "readings" lists
    // therefore match by position.
    for (const std::string& key : LoShuReadingKeys(grid)) {
        texts.push_back(NumberReadingText(readings, key, language));
    }
    json.StringList("reading_keys", LoShuReadingKeys(grid)).StringList("readings", texts);
}

Sex SexOption(const CliArgs& args) {
    const std::string sex = Required(args, kSex);
    // Only the all-small and the capitalised spellings are taken; "MALE" is refused.
    if (sex == "male" || sex == "Male") {
        return Sex::Male;
    }
    if (sex == "female" || sex == "Female") {
        return Sex::Female;
    }
    throw Refusal{kChooseSex};
}

void RunKua(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const Language language = LanguageOption(args);
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kProperBirthDate);
    const Sex sex = SexOption(args);
    const NumberReadingTable readings = ReadingsOrThrow(context);
    const int kua = KuaNumber(birth, sex);
    // These are paired with the lucky directions by position: the first direction is for success,
    // the second for health, and so on.
    static constexpr const char* kMeanings[] = {"success", "health", "relationships",
                                                "personal growth"};
    json.Field("kua_year", KuaYear(birth))
        .Field("kua", kua)
        .Field("group", IsEastGroup(kua) ? "east" : "west");
    json.Key("directions").BeginArray();
    const auto& directions = LuckyDirections(kua);
    for (std::size_t i = 0; i < directions.size(); ++i) {
        json.BeginObject()
            .Field("for", kMeanings[i])
            .Field("direction", DirectionAbbreviation(directions[i]))
            .Field("name", language == Language::English ? DirectionName(directions[i])
                                                         : HindiDirectionName(directions[i]))
            .EndObject();
    }
    json.EndArray();
    json.Field("reading", NumberReadingText(readings, KuaKey(kua), language));
}

// The printed page of the destiny number, the Lo Shu grid and its readings, as a PDF file or
// as the layout of its lines.
void RunPrintNumbers(const CliArgs& args, const CliContext& context, CommandOutput& output) {
    // This is true both when both options are given and when neither is, so exactly one of the two
    // is demanded. For example, "--pdf a.pdf --layout" is refused here.
    if (args.Has("--pdf") == args.Has("--layout")) {
        throw UsageError{"print-numbers needs one of --pdf FILE and --layout"};
    }
    if (const auto file = args.Value("--pdf")) {
        // The target is checked before any work is done, against the store files of the resolved
        // stores, so the PDF can never be written over the register.
        CheckWriteTarget(*file, FileKind::Pdf, StoreFilesOf(ResolveStores(args, context)));
    }
    const Language language = LanguageOption(args);
    const std::string birthText = Required(args, cli::kDob);
    const Date birth = DateOrRefuse(birthText, messages::kProperBirthDate);
    const LetterTable table = LetterTableOption(args);
    const NameArgument name = NameOption(args);
    const NameReading reading = ReadName(name.spelling, table);
    if (!reading.accepted) {
        throw Refusal{NameRefusalText(reading.refusal)};
    }
    const NumbersSheet sheet{birth, WithDriverAndConductor(args), table, reading.total, language};
    // The name is converted to Windows-1252 when it can be and is otherwise kept as given. A
    // missing Devanagari spelling becomes an empty string.
    const PersonBlockTexts person{Utf8ToCp1252(name.spelling).value_or(name.spelling), birthText,
                                  HindiNameBytes(name.devanagari.value_or(""))};
    const NumberReadingTable readings = ReadingsOrThrow(context);
    // The letterhead is read after every input check but before the "system" field, so a store
    // that cannot be opened stops the command with neither JSON nor a PDF.
    const Letterhead letterhead = PrintingLetterhead(args, context, output.err);
    JsonWriter& json = output.json;
    json.Field("system", LetterTableName(table));
    // The sheet is drawn onto a RecordingDevice, and its lines are written as JSON in place of a
    // page. The return keeps the PDF branch from running.
    if (args.Has("--layout")) {
        RecordingDevice device;
        PrintNumbersSheet(sheet, readings, letterhead, person, device);
        WriteLayout(json, device);
        return;
    }
    // Without a PDF writer only --layout works; the check comes after the layout branch for that
    // reason.
    if (!context.writePdf) {
        throw Refusal{"PDF output is not available: this ori9-cli was built without Qt"};
    }
    // --pdf is present here, because the first check demands exactly one of the two options and
    // --layout has already returned.
    const std::string file = *args.Value("--pdf");
    // The writer supplies the device, and the callback draws the same sheet onto it. The "pdf"
    // field is written only after the writer returns.
    context.writePdf(file, [&](PrintDevice& device) {
        PrintNumbersSheet(sheet, readings, letterhead, person, device);
    });
    json.Field("pdf", file);
}

} // namespace

CliOption LetterTableCliOption() {
    return {kSystem, 1, "chaldean|pythagorean", "the letter table (chaldean, the program's own)"};
}

// An absent --system gives the Chaldean table. A name that LetterTableFromName does not know is
// refused.
LetterTable LetterTableOption(const CliArgs& args) {
    const auto name = args.Value(kSystem);
    if (!name) {
        return LetterTable::Chaldean;
    }
    const auto table = LetterTableFromName(*name);
    if (!table) {
        throw Refusal{kChooseLetterTable};
    }
    return *table;
}

void WriteDestiny(JsonWriter& json, const Date& birth) {
    const DestinyNumber destiny = DestinyNumberOf(birth);
    json.Field("destiny_number", destiny.number).Field("destiny_total", destiny.total);
}

namespace {

// The fields are the name, the summary, the options (each with its value count, placeholder and
// help), the positional text and count (none here), and the runner.
CliCommand LoShuCommand() {
    return {"loshu",
            "the Lo Shu grid of a date of birth: counts, missing numbers, planes, readings",
            {{cli::kDob, 1, "D", "date of birth, dd/mm/yyyy"},
             {kWith, 1, "driver,conductor", "add the birth and the destiny number"},
             {cli::kLang, 1, "English|Hindi", "language of the readings (English)"}},
            "",
            0,
            Json(RunLoShu)};
}

// The runner is passed without Json(...) because it needs the whole CommandOutput, not only the
// JsonWriter.
CliCommand PrintNumbersCommand() {
    return {"print-numbers",
            "the printed page of the destiny number, the Lo Shu grid and its readings",
            {{cli::kName, 1, "N", "the name (small letters become capitals)"},
             {cli::kDob, 1, "D", "date of birth, dd/mm/yyyy"},
             {kWith, 1, "driver,conductor", "add the birth and the destiny number"},
             LetterTableCliOption(),
             {cli::kLang, 1, "English|Hindi", "language of the page (English)"},
             {"--pdf", 1, "FILE", "write the printout into a PDF file"},
             {"--layout", kFlag, "", "list the printed lines as JSON"},
             {"--store", 1, "DIR|ADDRESS", "the register whose letterhead is printed"}},
            "",
            0,
            RunPrintNumbers};
}

CliCommand KuaCommand() {
    return {"kua",
            "the Kua number of a date of birth and its four favourable directions",
            {{cli::kDob, 1, "D", "date of birth, dd/mm/yyyy"},
             {kSex, 1, "male|female", ""},
             {cli::kLang, 1, "English|Hindi", "language of the reading (English)"}},
            "",
            0,
            Json(RunKua)};
}

} // namespace

// The commands of the numbers read beside the name and birth numbers.
std::vector<CliCommand> SystemCommands() {
    return {LoShuCommand(), KuaCommand(), PrintNumbersCommand()};
}

} // namespace ori9

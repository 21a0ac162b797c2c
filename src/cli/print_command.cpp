/*
 * Implements ori9-cli print: --select becomes a PrintJob, the name, birth date and period options
 * become a PrintPerson, and the report is either recorded on a RecordingDevice and written out as
 * JSON pages (--layout) or painted into a PDF through context.writePdf (--pdf). Options are
 * checked in a fixed order, so the refusal shown for several bad options is always that of the
 * first one checked. PrintCommands registers the command wrapped in RefusingUnsafePdfTargets,
 * WithStoredEdits and WithNotes.
 */
#include "cli/print_command.h"
#include "cli/cli_texts.h"

#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_names.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "cli/cli_systems.h"
#include "core/date.h"
#include "core/message_texts.h"
#include "core/person.h"
#include "print/recording_device.h"
#include "reports/printed_report.h"
#include "texts/data_folder.h"
#include "texts/hindi_name.h"

#include <charconv>

namespace ori9 {

namespace {

// One item names a Print menu item ("All" the menu's "&All"); several act as ticked boxes.
PrintJob JobOf(const std::string& select) {
    std::vector<ReportItem> items;
    bool all = false;
    // Splits on commas, including an empty piece after a trailing comma: "Lucky,Sun" gives "Lucky"
    // (start becomes 6), then "Sun", after which start is 10, past the size of 9, and the loop
    // ends.
    for (std::size_t start = 0; start <= select.size();) {
        const std::size_t comma = std::min(select.find(',', start), select.size());
        const std::string name = select.substr(start, comma - start);
        start = comma + 1;
        if (name == "All") {
            all = true;
        } else if (const auto item = PrintItemFromName(name)) {
            items.push_back(*item);
        } else {
            throw UsageError{"unknown print item '" + name + "'"};
        }
    }
    PrintJob job;
    // "All" with any other item is refused, so "All,Sun" fails, while a repeated "All,All" leaves
    // items empty and passes.
    if (all) {
        if (!items.empty()) {
            throw UsageError{"All stands alone in --select"};
        }
        job.named.assign(AllPrintItems().begin(), AllPrintItems().end());
    } else if (items.size() == 1) {
        job.named = items;
    } else {
        for (ReportItem item : items) {
            job.options.Tick(item);
        }
    }
    return job;
}

int StartingPage(const CliArgs& args) {
    // Defaults to page 1; from_chars must consume the whole text, so "12a" and "+3" are refused
    // while "007" gives 7.
    const std::string text = args.Value("--start-page").value_or("1");
    int page = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (error != std::errc() || end != text.data() + text.size() || page < 1 || page > 99999) {
        throw Refusal{"Please give the starting page as a whole number from 1 to 99999"};
    }
    return page;
}

// Writes one recorded item with its font; "decoration" appears only when the item has one.
void WriteItem(JsonWriter& json, const RecordedItem& item) {
    json.BeginObject()
        .Field("column", item.column)
        .Field("text", item.text)
        .Field("font", item.font.face)
        .Field("points", item.font.points)
        .Field("bold", item.font.bold)
        .Field("underline", item.font.underline)
        .Field("colour", item.font.colour);
    if (item.decoration) {
        json.Field("decoration", DecorationName(*item.decoration));
    }
    json.EndObject();
}

constexpr const char* kVerdict = "--verdict";

// --verdict: the name read against the birth number alone (as the program always did) or
// against the destiny number too.
bool VerdictAgainstDestiny(const CliArgs& args) {
    // Defaults to "birth"; only the exact words birth and both are accepted.
    const std::string against = args.Value(kVerdict).value_or("birth");
    if (against != "birth" && against != "both") {
        throw Refusal{"Please give --verdict as birth or both"};
    }
    return against == "both";
}

} // namespace

// Two options: the letter table (--system) and --verdict with one value.
std::vector<CliOption> ReportChoiceOptions() {
    return {LetterTableCliOption(),
            {kVerdict, 1, "birth|both",
             "read the name against the birth number (birth), or the destiny number too"}};
}

// Nests as pages, each with lines, each with items, mirroring the device's recorded pages in
// order.
void WriteLayout(JsonWriter& json, const RecordingDevice& device) {
    json.Key("pages").BeginArray();
    for (const RecordedPage& page : device.pages()) {
        json.BeginObject().Key("lines").BeginArray();
        for (const RecordedLine& line : page.lines) {
            json.BeginObject().Key("items").BeginArray();
            for (const RecordedItem& item : line.items) {
                WriteItem(json, item);
            }
            json.EndArray().EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
}

PrintJob PrintJobFromArgs(const CliArgs& args) {
    // The --select items are read before the starting page, so a bad item is reported before a bad
    // page number.
    PrintJob job = JobOf(Required(args, "--select"));
    job.options.startingPage = StartingPage(args);
    return job;
}

PrintPerson PrintPersonFromArgs(const CliArgs& args, const CliContext& context,
                                const std::string& nameText, const std::string& birthText) {
    // Language, letter table and verdict are read before the name, and the name before the birth
    // date, so refusals come in that order.
    const Language language = LanguageOption(args);
    const LetterTable table = LetterTableOption(args);
    const bool againstDestiny = VerdictAgainstDestiny(args);
    const NameReading name = ReadName(nameText, table);
    if (!name.accepted) {
        throw Refusal{NameRefusalText(name.refusal)};
    }
    const Date birth = DateOrRefuse(birthText, messages::kProperBirthDate);
    CheckPeriodOptions(args);
    // Today is the context's date unless --today is given, and every default period below is
    // counted from it.
    Date today = context.today;
    if (const auto text = args.Value(cli::kToday)) {
        today = DateOrRefuse(*text, "Please enter a PROPER date for --today - dd/mm/yyyy");
    }
    const PersonReading reading = ReadPerson(name, birth, language);
    PrintPerson person;
    // The lucky number is the total of the name as counted with the chosen table.
    person.luckyNumber = name.total;
    person.birthNumber = reading.birthNumber;
    person.nameOk = person.nameField = nameText;
    person.birthDateText = person.birthDateField = birthText;
    person.verdictText = reading.verdictWord;
    person.language = language;
    // Without --years the span is this year to next; the monthly start defaults to this month; the
    // daily span defaults to today through 365 days on.
    person.startYearText = args.Value("--years", 0).value_or(std::to_string(today.year));
    person.endYearText = args.Value("--years", 1).value_or(std::to_string(today.year + 1));
    person.yearly = args.Has("--yearly");
    person.monthly = args.Has("--monthly");
    person.startMonthText = args.Value("--monthly").value_or(std::to_string(today.month));
    person.daily = args.Has("--daily");
    person.dailyFromText = args.Value("--daily", 0).value_or(FormatDate(today));
    person.dailyToText = args.Value("--daily", 1).value_or(FormatDate(AddDays(today, 365)));
    person.today = today;
    person.letterTable = table;
    person.verdictAgainstDestiny = againstDestiny;
    return person;
}

PrintOutcome PrintReportToPdf(const PrintJob& job, const PrintPerson& person,
                              const LetterheadSource& letterhead, const CliContext& context,
                              const std::filesystem::path& file) {
    return PrintReportToPdf(job, person, letterhead, context, ReadingData(context), file);
}

PrintOutcome PrintReportToPdf(const PrintJob& job, const PrintPerson& person,
                              const LetterheadSource& letterhead, const CliContext& context,
                              const DataFolder& data, const std::filesystem::path& file) {
    // Without a PDF writer the call refuses before anything is painted.
    if (!context.writePdf) {
        throw Refusal{"PDF output is not available: this ori9-cli was built without Qt"};
    }
    PrintOutcome outcome;
    // outcome is filled inside the painting callback; if writePdf never calls it, the default
    // PrintOutcome is returned.
    context.writePdf(file, [&](PrintDevice& device) {
        outcome = PrintReport(job, person, data, letterhead, device);
    });
    return outcome;
}

void RunPrint(const CliArgs& args, const CliContext& context, JsonWriter& json, std::ostream& err) {
    // Exactly one of the two is needed: both together and neither are refused alike.
    if (args.Has("--pdf") == args.Has("--layout")) {
        throw UsageError{"print needs one of --pdf FILE and --layout"};
    }
    LanguageOption(args); // a bad --lang is told before a bad name
    const NameArgument given = NameOption(args);
    const std::string birthText = Required(args, cli::kDob);
    PrintPerson person = PrintPersonFromArgs(args, context, given.spelling, birthText);
    // Without a Devanagari spelling the Hindi name is built from an empty text.
    person.nameHindi = HindiNameBytes(given.devanagari.value_or(""));
    const PrintJob job = PrintJobFromArgs(args);
    const FixedLetterhead letterhead(PrintingLetterhead(args, context, err));

    // The layout path paints on a RecordingDevice and never touches context.writePdf, so it works
    // in a build without a PDF writer.
    if (args.Has("--layout")) {
        const DataFolder data = ReadingData(context);
        RecordingDevice device;
        PrintReport(job, person, data, letterhead, device);
        WriteSpellingUsed(json, given);
        WriteLayout(json, device);
        return;
    }
    // --pdf is present here because exactly one of the two options was given and it was not
    // --layout.
    const std::string file = *args.Value("--pdf");
    const PrintOutcome outcome = PrintReportToPdf(job, person, letterhead, context, file);
    std::vector<std::string> printed;
    for (ReportItem item : outcome.printed) {
        printed.emplace_back(ReportItemName(item));
    }
    WriteSpellingUsed(json, given);
    // The PDF answer lists the printed items by name and the number of the last page.
    json.Field("pdf", file).StringList("printed", printed).Field("last_page", outcome.lastPage);
}

// The printed report.
std::vector<CliCommand> PrintCommands() {
    // The ITEM words in the help text are the names JobOf accepts, together with All.
    return {
        {"print",
         "the printed report (ITEM: Title Lucky Alpha Gen1 Gen2 Gen3 Sun Rep LoShu Ypred "
         "Mpred Dpred, several joined by commas, or All)",
         With(With({kNameOption,
                    kDobOption,
                    {"--start-page", 1, "N", "number of the first page"},
                    kPdfOption,
                    kLayoutOption,
                    kStoreOption},
                   PeriodOptions()),
              ReportChoiceOptions()),
         "", 0, RefusingUnsafePdfTargets(WithStoredEdits(WithNotes(RunPrint)))},
    };
}

} // namespace ori9

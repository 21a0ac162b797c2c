/*
 * Handles the day, daily and print-days commands, each of which turns a date of birth and one or
 * more dates into daily readings through ReadDay. The day command writes the number, class and
 * both keys of a single day. The daily command picks the general or share list of a day and writes
 * its display lines. The print-days command builds one SelectedDay per date and prints them all as
 * one job, either recorded as layout JSON or sent to a PDF through the context's writePdf.
 * DailyCommands joins each handler to its options and to the wrappers that load stored edits and
 * check the PDF target first.
 */
#include "cli/cli_daily.h"

#include "cli/cli_command.h"
#include "cli/cli_errors.h"
#include "cli/cli_names.h"
#include "cli/cli_options.h"
#include "cli/cli_stores.h"
#include "cli/cli_texts.h"
#include "cli/print_command.h"
#include "codecs/cp1252.h"
#include "core/date.h"
#include "core/message_texts.h"
#include "core/person.h"
#include "core/text_trim.h"
#include "daily/daily_list.h"
#include "daily/daily_prediction.h"
#include "daily/printed_days.h"
#include "print/recording_device.h"
#include "records/letterhead.h"
#include "texts/data_folder.h"
#include "texts/display_text.h"
#include "texts/hindi_name.h"

#include <string>
#include <vector>

namespace ori9 {

namespace {

constexpr const char* kProperPredictionDate = "Please enter a PROPER prediction date - dd/mm/yyyy";

// Only the exact words "general" and "share" are accepted; any other spelling or case is a usage
// error rather than a refusal.
DailyKind KindOption(const CliArgs& args) {
    const std::string kind = Required(args, "--kind");
    if (kind == "general") {
        return DailyKind::General;
    }
    if (kind == "share") {
        return DailyKind::Share;
    }
    throw UsageError{"--kind must be general or share"};
}

// Empty pieces are kept: "x,,y" gives "x", "", "y". Because the condition is start <= size, a
// trailing piece is taken even when it is empty. For "x,y": comma 1 pushes "x" and sets start to
// 2; find then fails, so min gives 3, "y" is pushed, and start becomes 4, which ends the loop.
// Empty pieces later fail DateOrRefuse.
std::vector<std::string> SplitDates(const std::string& text) {
    std::vector<std::string> dates;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        dates.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return dates;
}

} // namespace

void RunDaily(const CliArgs& args, const CliContext& context, JsonWriter& json) {
    const DailyKind kind = KindOption(args);
    const Language language = LanguageOption(args);
    const Date birth = DateOrRefuse(Required(args, cli::kDob), messages::kDailyProperBirthDate);
    const Date day = DateOrRefuse(Required(args, "--date"), kProperPredictionDate);
    const DailyReading reading = ReadDay(birth, day);
    const DailyList list = DailyListFor(kind, reading, language, ReadingData(context));
    std::vector<std::string> lines;
    for (const std::string& item : list.items) {
        lines.push_back(DisplayText(item, language));
    }
    // The class is the one-character verdict code, written as a string.
    json.Field("weekday", reading.weekday)
        .Field("daily_number", reading.dailyNumber)
        .Field("class", std::string(1, VerdictCode(reading.verdict)))
        .Field("key", list.key)
        .Field("bold", list.bold)
        .StringList("lines", lines);
}

void RunPrintDays(const CliArgs& args, const CliContext& context, JsonWriter& json,
                  std::ostream& err) {
    // Exactly one output is needed: giving both --pdf and --layout, or neither, is a usage error.
    if (args.Has("--pdf") == args.Has("--layout")) {
        throw UsageError{"print-days needs one of --pdf FILE and --layout"};
    }
    const DailyKind kind = KindOption(args);
    const Language language = LanguageOption(args);
    const std::string birthText = Required(args, cli::kDob);
    const Date birth = DateOrRefuse(birthText, messages::kDailyProperBirthDate);
    const NameArgument name = NameOption(args);
    // The name is checked before any date is read or anything is printed, and a refused name is
    // reported with the refusal's own text.
    if (const NameReading reading = ReadName(name.spelling); !reading.accepted) {
        throw Refusal{NameRefusalText(reading.refusal)};
    }
    // The printed name is the Windows-1252 form of the spelling when it converts, and the typed
    // spelling otherwise. The birth date is printed as typed, not reformatted.
    const PersonBlockTexts person{Utf8ToCp1252(name.spelling).value_or(name.spelling), birthText,
                                  HindiNameBytes(name.devanagari.value_or(""))};

    std::vector<SelectedDay> days;
    for (const std::string& text : SplitDates(Required(args, "--dates"))) {
        const Date date = DateOrRefuse(text, kProperPredictionDate);
        // Every date is parsed before printing starts, so a single bad date refuses the whole job.
        // Days keep the order given in --dates, and repeated dates are kept.
        days.push_back({kind, language, FormatDate(date), ReadDay(birth, date), person});
    }

    const DataFolder data = ReadingData(context);
    const Letterhead letterhead = PrintingLetterhead(args, context, err);
    // With --layout the pages go to a RecordingDevice and are listed as JSON; no file is written.
    if (args.Has("--layout")) {
        RecordingDevice device;
        const PrintedDaysOutcome outcome = PrintDays(days, data, letterhead, device);
        json.Field("last_page", outcome.lastPage);
        WriteLayout(json, device);
        return;
    }
    // A context without writePdf cannot make a PDF. This check comes after the input has been
    // read, so faults in the input are reported first.
    if (!context.writePdf) {
        throw Refusal{"PDF output is not available: this ori9-cli was built without Qt"};
    }
    // The earlier check guarantees that --pdf is present here.
    const std::string file = *args.Value("--pdf");
    PrintedDaysOutcome outcome;
    // outcome is captured by reference and set inside the callback that writePdf is given, so
    // last_page is read after writePdf returns.
    context.writePdf(
        file, [&](PrintDevice& device) { outcome = PrintDays(days, data, letterhead, device); });
    json.Field("pdf", file).Field("last_page", outcome.lastPage);
}

namespace {

// The context is unused because day reads no prediction texts, which is also why its command has
// no WithStoredEdits wrapper.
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

} // namespace

// The daily number of a day and its predictions.
std::vector<CliCommand> DailyCommands() {
    // In print-days, RefusingUnsafePdfTargets is the outermost wrapper, so the --pdf target is
    // refused before any stored edits are loaded.
    return {
        {"day",
         "the daily number and class of a day",
         {kDobOption, {"--date", 1, "D", "the day"}, kLangOption},
         "",
         0,
         Json(RunDay)},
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
    };
}

} // namespace ori9

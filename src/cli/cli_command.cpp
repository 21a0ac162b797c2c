/*
 * Fits the handlers of the commands to the one CommandHandler shape and adds the checks that
 * several commands share before they run. Json and WithNotes wrap plain function pointers, each
 * passing on only the parts of CommandOutput that its handler writes. RefusingUnsafePdfTargets and
 * WithStoredEdits wrap any CommandHandler and can be stacked, with the outer wrapper running
 * first. PeriodOptions and With supply the shared option lists that the command tables combine.
 */
#include "cli/cli_command.h"

#include "cli/cli_readings.h"
#include "cli/cli_stores.h"
#include "cli/letterhead_copy.h"
#include "core/file_kind.h"
#include "core/safe_file_writer.h"
#include "records/register_address.h"
#include "store/store_files.h"

namespace ori9 {

CommandHandler Json(JsonHandler handler) {
    return [handler](const CliArgs& args, const CliContext& context, CommandOutput& output) {
        handler(args, context, output.json);
    };
}

CommandHandler WithNotes(NotingHandler handler) {
    return [handler](const CliArgs& args, const CliContext& context, CommandOutput& output) {
        handler(args, context, output.json, output.err);
    };
}

CommandHandler RefusingUnsafePdfTargets(CommandHandler handler) {
    return [handler](const CliArgs& args, const CliContext& context, CommandOutput& output) {
        if (const auto file = args.Value("--pdf")) {
            // The target is checked against the files of the resolved stores, so a refusal comes
            // before the wrapped handler reads or prints anything.
            CheckWriteTarget(*file, FileKind::Pdf, StoreFilesOf(ResolveStores(args, context)));
        }
        handler(args, context, output);
    };
}

CommandHandler WithStoredEdits(CommandHandler handler) {
    return [handler](const CliArgs& args, const CliContext& context, CommandOutput& output) {
        const auto store = args.Value("--store");
        if (!store) {
            handler(args, context, output);
            return;
        }
        // A register whose kept letterhead says it holds no edited readings is not opened.
        if (!IsServerAddress(*store) && OwnKeyOnly(context)) {
            const auto kept = KeptLetterhead(std::filesystem::path(*store) / kClientStoreFileName);
            if (kept && !kept->editedReadings) {
                handler(args, context, output);
                return;
            }
        }
        // Reached for a server address, for a folder without a kept letterhead, or for one whose
        // letterhead says it holds edits. The edits are loaded into a copy, so the caller's
        // context is left as it was.
        CliContext withEdits = context;
        withEdits.readingEdits = StoredReadingEdits(*store);
        handler(args, withEdits, output);
    };
}

std::vector<CliOption> PeriodOptions() {
    return {{"--select", 1, "ITEM", ""},
            {cli::kYears, 2, "SY EY", "start and end year of the yearly and monthly readings"},
            {cli::kYearly, kFlag, "", "add the yearly readings"},
            {cli::kMonthly, 1, "SM", "add the monthly readings from month SM"},
            {cli::kDaily, 2, "FROM TO", "add the daily readings of these dates"},
            kTodayOption,
            kLangOption};
}

// Both lists are taken by value, so temporaries can be passed: With(PeriodOptions(), {kPdfOption})
// gives the seven period options followed by --pdf.
std::vector<CliOption> With(std::vector<CliOption> options, std::vector<CliOption> more) {
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

} // namespace ori9

#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"
#include "reports/printed_report.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace ori9 {

class LetterheadSource;
class RecordingDevice;

// The pages of a recording device as JSON: pages of lines of items with their fonts.
void WriteLayout(JsonWriter& json, const RecordingDevice& device);

// The print job of --select ITEM[,ITEM...] and --start-page.
PrintJob PrintJobFromArgs(const CliArgs& args);

// The choices of the main screen a printed report follows: --system (the letter table the
// name is counted with) and --verdict birth|both (the name read against the destiny number
// too).
std::vector<CliOption> ReportChoiceOptions();

// The person of a printed report: the name and birth date as typed, the period options
// (--lang, --years, --yearly, --monthly, --daily, --today) and the report choices from args. A name
// or date the main screen would refuse throws a Refusal with its message.
PrintPerson PrintPersonFromArgs(const CliArgs& args, const CliContext& context,
                                const std::string& nameText, const std::string& birthText);

// Paints the printed report into a PDF file through context.writePdf; a Refusal when
// there is no writer, an IoError when the file cannot be written.
PrintOutcome PrintReportToPdf(const PrintJob& job, const PrintPerson& person,
                              const LetterheadSource& letterhead, const CliContext& context,
                              const std::filesystem::path& file);
// The same with the texts of `data` (a batch keeps one reader per worker).
PrintOutcome PrintReportToPdf(const PrintJob& job, const PrintPerson& person,
                              const LetterheadSource& letterhead, const CliContext& context,
                              const DataFolder& data, const std::filesystem::path& file);

// ori9-cli print: the printed report as the recording device keeps it (--layout, JSON),
// or as a PDF file painted like the printer's pages (--pdf).
// The letterhead is that of the client store (--store DIR, or the program's own).
void RunPrint(const CliArgs& args, const CliContext& context, JsonWriter& json, std::ostream& err);

// The printed report.
std::vector<CliCommand> PrintCommands();

} // namespace ori9

#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_texts.h"
#include "cli/json.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace ori9 {

// How many values an option takes.
inline constexpr int kFlag = 0;        // none: the option is a switch
inline constexpr int kRepeatable = -1; // one or more, and the option may be given again

// One option of a command, as `ori9-cli COMMAND --help` lists it.
struct CliOption {
    std::string name;  // "--dob"
    int values = 1;    // how many values follow it (kFlag, kRepeatable or a count)
    std::string value; // what the values are, for the help: "D", "SY EY"
    std::string help;
};

// Where a command writes: its one JSON object, or plain lines instead (report --text),
// and stderr for notes and progress.
struct CommandOutput {
    JsonWriter& json;
    std::ostream& out;
    std::ostream& err;
    bool plainText = false; // set by a command that wrote plain lines on `out`
};

using CommandHandler =
    std::function<void(const CliArgs& args, const CliContext& context, CommandOutput& output)>;

// One command: "print", or "clients add" for an action of the clients command.
// Each area file lists its own commands (ClientCommands() in cli_clients.cpp, ...) beside
// their handlers; CliCommands() (cli.cpp) joins the lists.
struct CliCommand {
    std::string name;
    std::string summary;
    std::vector<CliOption> options;
    std::string positional;  // the words after the options, for the help: "TEXT"; "" for none
    int positionalCount = 0; // so many words, or none where the handler allows it
    CommandHandler run;
};

// Handlers that write only the JSON object.
using JsonHandler = void (*)(const CliArgs&, const CliContext&, JsonWriter&);
CommandHandler Json(JsonHandler handler);

// Handlers that also write notes or progress on stderr.
using NotingHandler = void (*)(const CliArgs&, const CliContext&, JsonWriter&, std::ostream&);
CommandHandler WithNotes(NotingHandler handler);

// A PDF is never written over a register, a file of another kind, a folder, a device or
// through a link: --pdf is refused before anything is printed (the PDF writer checks again).
CommandHandler RefusingUnsafePdfTargets(CommandHandler handler);

// Commands that read prediction texts use the edited readings of --store DIR.
CommandHandler WithStoredEdits(CommandHandler handler);

// The options several commands share.
inline const CliOption kLangOption{cli::kLang, 1, "English|Hindi",
                                   "language of the texts (English)"};
inline const CliOption kDobOption{cli::kDob, 1, "D", "date of birth, dd/mm/yyyy"};
inline const CliOption kNameOption{cli::kName, 1, "N", "the name (small letters become capitals)"};
inline const CliOption kTodayOption{cli::kToday, 1, "D", "the date taken as today"};
inline const CliOption kStoreOption{"--store", 1, "DIR|ADDRESS",
                                    "the folder of the stores Base and Baby, or a register server "
                                    "(postgresql://user@host/db, or host=... dbname=...)"};
inline const CliOption kEditsStoreOption{
    "--store", 1, "DIR|ADDRESS",
    "the folder of the client store that keeps edited readings, or a register server"};
inline const CliOption kPdfOption{"--pdf", 1, "FILE", "write the printout into a PDF file"};
inline const CliOption kLayoutOption{"--layout", kFlag, "", "list the printed lines as JSON"};

// The period options of the report and the printed report.
std::vector<CliOption> PeriodOptions();

// `options` followed by `more`.
std::vector<CliOption> With(std::vector<CliOption> options, std::vector<CliOption> more);

// Every command of ori9-cli, in the order the help lists them.
const std::vector<CliCommand>& CliCommands();

} // namespace ori9

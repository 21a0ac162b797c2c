#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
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
// Adding a command is one entry in CliCommands() (cli.cpp) and one handler function.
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

// Every command of ori9-cli, in the order the help lists them.
const std::vector<CliCommand>& CliCommands();

} // namespace ori9

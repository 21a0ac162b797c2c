#pragma once

#include "cli/cli_args.h"
#include "cli/cli_command.h"

#include <string>
#include <vector>

namespace ori9 {

// What a command line asks for: a command to run, or the help or version text to print.
struct ParsedCommandLine {
    enum class Kind { Run, Help, Version };
    Kind kind = Kind::Run;
    std::string text; // the help or version text
    const CliCommand* command = nullptr;
    CliArgs args;
};

// Reads the words after the program name against the commands. `--help`, `-h` and
// `help [COMMAND]` ask for the help, `--version` for the version; `--name=value` is one
// word, `--` ends the options, and a single-value option may be given once. A command
// line that cannot be read throws UsageError, its message naming the fault.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words,
                                   const std::vector<CliCommand>& commands);

// The help of the whole program: every command with its summary and the exit codes.
std::string UsageText(const std::vector<CliCommand>& commands);

} // namespace ori9

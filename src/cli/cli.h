#pragma once

#include "core/date.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace ori9 {

// What a command needs from outside: the data folder, today's date and the folder of
// the stores (Data beside the program; the client store may move to the user's folder).
struct CliContext {
    std::filesystem::path dataFolder;
    Date today;
    std::filesystem::path storeFolder;
};

// Runs one ori9-cli command (args without the program name). Prints one JSON object
// on `out` and returns 0; a refused input prints the program's message on `err` and
// returns 2; a usage error returns 1.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliContext& context);

} // namespace ori9

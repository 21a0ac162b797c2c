#pragma once

#include "cli/cli.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace ori9 {

// The commands that work on the stores: "clients", "letterhead" and "baby-names".
bool IsStoreCommand(const std::string& command);

// Runs one of them, with the same exit codes as RunCli.
int RunStoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const CliContext& context);

extern const char* const kStoreUsage;

} // namespace ori9

#pragma once

#include "cli/cli_command.h"

#include <vector>

// Who is due between two days: birthdays, follow-ups, and every client who owes a fee.
namespace ori9 {

std::vector<CliCommand> DueCommands();

} // namespace ori9

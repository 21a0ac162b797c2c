#pragma once

#include "cli/cli_command.h"

#include <vector>

namespace ori9 {

// The numbers of a date of birth, and a number judged against it.
std::vector<CliCommand> PersonCommands();

} // namespace ori9

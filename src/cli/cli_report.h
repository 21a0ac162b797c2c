#pragma once

#include "cli/cli_command.h"

#include <vector>

namespace ori9 {

// The report as the report window shows it, and the periods of a date of birth.
std::vector<CliCommand> ReportCommands();

} // namespace ori9

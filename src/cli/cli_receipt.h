#pragma once

#include "cli/cli_command.h"

#include <vector>

// The fee receipt of a consultation, as a PDF file.
namespace ori9 {

std::vector<CliCommand> ReceiptCommands();

} // namespace ori9

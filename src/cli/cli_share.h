#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"

#include <vector>

namespace ori9 {

// ori9-cli share: hands a PDF to the desktop's mail program with the client's address and
// a subject (--subject, or the report's subject in --lang).
void RunShare(const CliArgs& args, const CliContext& context, JsonWriter& json);

// The share command.
std::vector<CliCommand> ShareCommands();

} // namespace ori9

#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"

#include <iosfwd>
#include <vector>

namespace ori9 {

// Both print the letterhead of the client store: --store DIR, or the program's own.

// ori9-cli print-match: the printed match report of a couple (--layout or --pdf FILE).
void RunPrintMatch(const CliArgs& args, const CliContext& context, JsonWriter& json,
                   std::ostream& err);

// ori9-cli letters: the birthday greeting letters of the clients born in a month, or of
// one client by number, as one document with a letter on each page.
void RunLetters(const CliArgs& args, const CliContext& context, JsonWriter& json,
                std::ostream& err);

// Match making of a couple, and the letters to clients.
std::vector<CliCommand> MatchCommands();

} // namespace ori9

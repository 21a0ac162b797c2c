#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"
#include "reports/client_printout.h" // BatchFileName

#include <iosfwd>
#include <string>
#include <vector>

namespace ori9 {

// ori9-cli batch: one printed report per client of a register CSV file, as PDFs in --out.
// A line per client goes to `progress`; rows that cannot be printed are listed with their
// line and the others still run. --jobs clients are printed at once (one per core); a file
// that cannot be written stops the batch.
void RunBatch(const CliArgs& args, const CliContext& context, JsonWriter& json,
              std::ostream& progress);

// The printed reports of many clients.
std::vector<CliCommand> BatchCommands();

} // namespace ori9

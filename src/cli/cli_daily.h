#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"

#include <iosfwd>
#include <vector>

namespace ori9 {

// ori9-cli daily: one day as the daily general or share screen shows it.
void RunDaily(const CliArgs& args, const CliContext& context, JsonWriter& json);
// ori9-cli print-days: the days selected one after the other and printed as one job.
// The letterhead is that of the client store (--store DIR, or the program's own).
void RunPrintDays(const CliArgs& args, const CliContext& context, JsonWriter& json,
                  std::ostream& err);

// The daily number of a day and its predictions.
std::vector<CliCommand> DailyCommands();

} // namespace ori9

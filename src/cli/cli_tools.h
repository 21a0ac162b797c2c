#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"
#include <vector>

namespace ori9 {

// ori9-cli calendar: every day of a month with its daily number and class.
void RunCalendar(const CliArgs& args, const CliContext& context, JsonWriter& json);
// ori9-cli lucky-days: the next favourable days from a date.
void RunLuckyDays(const CliArgs& args, const CliContext& context, JsonWriter& json);
// ori9-cli screen-numbers: a list of numbers judged and ranked for a date of birth.
void RunScreenNumbers(const CliArgs& args, const CliContext& context, JsonWriter& json);

// The calendar tools, the Hindi font codec and the lines of the prediction files.
std::vector<CliCommand> ToolCommands();

} // namespace ori9

#pragma once

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/json.h"
#include "core/date.h"
#include "core/letter_table.h"

#include <vector>

namespace ori9 {

// The commands of the numbers read beside the name and birth numbers (loshu, kua,
// print-numbers): the Lo Shu grid of a
// date of birth, and the Kua number with its directions.
std::vector<CliCommand> SystemCommands();

// --system pythagorean|chaldean of the name command: the letter table (chaldean when not
// given); any other value is refused.
CliOption LetterTableCliOption();
LetterTable LetterTableOption(const CliArgs& args);

// "destiny_number" and "destiny_total" of a date of birth.
void WriteDestiny(JsonWriter& json, const Date& birth);

} // namespace ori9

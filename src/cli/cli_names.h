#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/json.h"
#include "core/name_working.h"

namespace ori9 {

// ori9-cli suggest-names: spellings of a name whose total corrects it for the birth number.
void RunSuggestNames(const CliArgs& args, const CliContext& context, JsonWriter& json);

// The "working" list of a name: {"char": "R", "value": 2} for each counted letter.
void WriteWorking(JsonWriter& json, const NameWorking& working);

} // namespace ori9

#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/json.h"

namespace ori9 {

// ori9-cli share: hands a PDF to the desktop's mail program with the client's address and
// a subject (--subject, or the report's subject in --lang).
void RunShare(const CliArgs& args, const CliContext& context, JsonWriter& json);

} // namespace ori9

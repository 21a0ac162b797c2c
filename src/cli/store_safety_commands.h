#pragma once

#include "cli/cli.h"
#include "cli/cli_args.h"
#include "cli/json.h"

#include <iosfwd>

namespace ori9 {

// "clients check": the full check of the register and the reference numbers held by more
// than one client, as JSON. A damaged register is a Refusal (exit 2); numbers held twice
// are listed but are no fault.
void RunClientsCheck(const CliArgs& args, const CliContext& context, JsonWriter& json,
                     std::ostream& err);

// "store passphrase [--remove]": reads the new passphrase twice with context.readSecret and
// gives the register file that key; with --remove, puts the built-in key back instead. A
// passphrase not given, or not the same twice, is a Refusal (exit 2).
void RunStorePassphrase(const CliArgs& args, const CliContext& context, JsonWriter& json,
                        std::ostream& err);

} // namespace ori9

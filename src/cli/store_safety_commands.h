#pragma once

#include "cli/cli.h"
#include "cli/json.h"
#include "store/client_store.h"

namespace ori9 {

// "clients check": the full check of the register and the reference numbers held by more
// than one client, as JSON. A damaged register is a Refusal (exit 2); numbers held twice
// are listed but are no fault.
void RunClientsCheck(ClientRegister& store, JsonWriter& json);

// "store passphrase": reads the new passphrase twice with context.readSecret and gives
// the register file that key; with `remove`, puts the built-in key back instead. A passphrase
// not given, or not the same twice, is a Refusal (exit 2).
void RunStorePassphrase(ClientRegister& store, bool remove, const CliContext& context,
                        JsonWriter& json);

} // namespace ori9

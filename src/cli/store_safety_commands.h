#pragma once

#include "cli/cli.h"
#include "cli/json.h"
#include "store/client_store.h"

#include <string>

namespace ori9 {

// "clients check": the full check of the register and the reference numbers held by more
// than one client, as JSON. Returns the problem to report (exit 2), empty when the
// register is sound; numbers held twice are listed but are no fault.
std::string RunClientsCheck(ClientRegister& store, JsonWriter& json);

// "store passphrase": reads the new passphrase twice with context.readSecret and gives
// the register that key; with `remove`, puts the built-in key back instead. Returns the
// problem to report (exit 2), empty on success.
std::string RunStorePassphrase(ClientStore& store, bool remove, const CliContext& context,
                               JsonWriter& json);

} // namespace ori9

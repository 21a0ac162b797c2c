#pragma once

#include "cli/cli.h"
#include "store/client_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ori9 {

// The passphrase of ORI9_PASSPHRASE; none when it is unset or empty (an empty passphrase
// would open a register as unencrypted, which none is).
std::optional<std::string> PassphraseFromEnvironment();

// Opens the client register with the key it was given: the passphrase of
// ORI9_PASSPHRASE when set (an empty one counts as none), else the built-in key; a register
// protected by a passphrase that was not given is asked for it on the terminal (three tries).
// Throws IoError with a message that says what to do.
ClientStore OpenClientRegister(const std::filesystem::path& file, ClientStore::Opening opening,
                               const CliContext& context);

} // namespace ori9

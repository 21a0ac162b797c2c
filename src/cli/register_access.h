#pragma once

#include "cli/cli.h"
#include "store/client_register.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ori9 {

// The passphrase of ORI9_PASSPHRASE; none when it is unset or empty (an empty passphrase
// would open a register as unencrypted, which none is).
std::optional<std::string> PassphraseFromEnvironment();

// Opens the client register at `location` (OpenRegister): a register file with the key it
// was given, the passphrase of ORI9_PASSPHRASE when set (an empty one counts as none), else
// the built-in key; a register file protected by a passphrase that was not given is asked
// for it on the terminal (three tries). A server register takes its password from the
// server's own files. Throws IoError with a message that says what to do.
std::unique_ptr<ClientRegister>
OpenClientRegister(const std::string& location, RegisterOpening opening, const CliContext& context);

} // namespace ori9

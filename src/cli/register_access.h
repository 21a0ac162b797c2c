#pragma once

#include "cli/cli.h"
#include "store/client_store.h"

#include <filesystem>

namespace ori9 {

// Opens the client register with the key it was given: the passphrase of
// ORI9_PASSPHRASE when set, else the built-in key; a register protected by a passphrase
// that was not given is asked for it on the terminal (three tries). Throws IoError
// with a message that says what to do.
ClientStore OpenClientRegister(const std::filesystem::path& file, ClientStore::Opening opening,
                               const CliContext& context);

} // namespace ori9

#pragma once

#include "records/register_address.h"
#include "store/client_register.h"
#include "store/client_store.h"

#include <memory>
#include <string>
#include <string_view>

namespace ori9 {

// Opens the client register at `location`: the register on a database server for a server
// address (`key` is not used: the server takes its password from ~/.pgpass, PGPASSWORD or
// a service file), otherwise the register file at that path with the key `key`. Throws
// IoError when it cannot be opened; the message names the register, never a password.
std::unique_ptr<ClientRegister> OpenRegister(const std::string& location,
                                             ClientStore::Opening opening, std::string key);

} // namespace ori9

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
// IoError when it cannot be opened (WrongKey: a register file that `key` does not open);
// the message names the register, never a password. The one way the screens, the services
// and ori9-cli open a register: what only one kind of register can do is asked of the
// register (Passphrase(), FileCopy()), never of its class.
std::unique_ptr<ClientRegister>
OpenRegister(const std::string& location,
             RegisterOpening opening = RegisterOpening::CreateWhenMissing,
             std::string key = std::string(kClientStoreKey));

// A server address for messages (user, host, port, database, TLS mode; never a password).
// Throws IoError (Failed) for an address the client library cannot read.
std::string DescribeServerAddress(const std::string& address);

} // namespace ori9

// The register on a database server as a module of its own (ori9-server-register.so, with
// the PostgreSQL client library and what it brings: TLS, Kerberos, LDAP), loaded by
// OpenRegister the first time a server address is opened.
#pragma once

#include "store/client_register.h"

#include <memory>
#include <string>

namespace ori9 {

inline constexpr const char* kServerRegisterModule = "ori9-server-register";
inline constexpr const char* kServerRegisterEntry = "ori9_server_register";

// What the module hands out: a table of its functions, exported under kServerRegisterEntry.
struct ServerRegisterModule {
    // PgRegister(address, opening).
    std::unique_ptr<ClientRegister> (*open)(const std::string& address, RegisterOpening opening);
    // PgAddress(address).Describe().
    std::string (*describe)(const std::string& address);
};

} // namespace ori9

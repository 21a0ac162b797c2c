// The entry of the server register's module; everything else in it stays hidden.
#include "store/pg/server_register_module.h"

#include "store/pg/pg_connection.h"
#include "store/pg/pg_register.h"

namespace {

std::unique_ptr<ori9::ClientRegister> Open(const std::string& address,
                                           ori9::RegisterOpening opening) {
    return std::make_unique<ori9::PgRegister>(address, opening);
}

std::string Describe(const std::string& address) {
    return ori9::PgAddress(address).Describe();
}

} // namespace

extern "C" __attribute__((visibility("default")))
const ori9::ServerRegisterModule ori9_server_register{Open, Describe};

/*
 * Chooses the kind of client register from the form of the location. A server address goes to the
 * server register module, which is looked up each time it is needed; any other location opens a
 * ClientStore file with the given key.
 */
#include "store/register_opening.h"

#include "core/program_module.h"
#include "store/pg/server_register_module.h"

namespace ori9 {

namespace {

// The module entry is cast to a ServerRegisterModule without a check, so the entry registered
// under kServerRegisterEntry must be one.
const ServerRegisterModule& ServerRegister() {
    return *static_cast<const ServerRegisterModule*>(
        ModuleEntry(kServerRegisterModule, kServerRegisterEntry));
}

} // namespace

std::unique_ptr<ClientRegister> OpenRegister(const std::string& location, RegisterOpening opening,
                                             std::string key) {
    if (IsServerAddress(location)) {
        return ServerRegister().open(location, opening);
    }
    return std::make_unique<ClientStore>(location, opening, std::move(key));
}

std::string DescribeServerAddress(const std::string& address) {
    return ServerRegister().describe(address);
}

} // namespace ori9

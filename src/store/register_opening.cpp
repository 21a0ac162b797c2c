#include "store/register_opening.h"

#include "store/pg/pg_register.h"

namespace ori9 {

std::unique_ptr<ClientRegister> OpenRegister(const std::string& location, RegisterOpening opening,
                                             std::string key) {
    if (IsServerAddress(location)) {
        return std::make_unique<PgRegister>(location, opening);
    }
    return std::make_unique<ClientStore>(location, opening, std::move(key));
}

} // namespace ori9

/*
 * Asks the getter for the store on every read, so a store opened later is used.
 */
#include "store/reading_edits_on_demand.h"

#include "store/client_register.h"

namespace ori9 {

ReadingEditsOnDemand::ReadingEditsOnDemand(std::function<const ClientRegister*()> store)
    : m_store(std::move(store)) {}

std::optional<std::vector<std::string>>
ReadingEditsOnDemand::EditedLines(std::string_view file, std::string_view key) const {
    // An empty getter or a null store gives no edit.
    const ClientRegister* store = m_store ? m_store() : nullptr;
    if (store == nullptr) {
        return std::nullopt;
    }
    return store->EditedLines(file, key);
}

} // namespace ori9

#include "store/stores.h"

#include "store/store_files.h"

namespace ori9 {

const LetterheadSource& Stores::letterhead() const {
    static const EmptyLetterhead kEmpty;
    if (clients) {
        return *clients;
    }
    return kEmpty;
}

Stores OpenStores(const std::filesystem::path& clientFolder,
                  const std::filesystem::path& babyFolder) {
    Stores stores;
    try {
        stores.clients = std::make_unique<ClientStore>(clientFolder / kClientStoreFileName);
    } catch (const StoreError& error) {
        stores.problems.push_back(error.what());
    }
    try {
        stores.babies = std::make_unique<BabyStore>(babyFolder / kBabyStoreFileName);
    } catch (const StoreError& error) {
        stores.problems.push_back(error.what());
    }
    return stores;
}

} // namespace ori9

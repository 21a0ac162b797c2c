/*
 * Opens the client and baby stores and hands them to the program, either at once or on a
 * background thread. OpenStores gathers every failure into the returned Stores rather than
 * throwing. StoresOnDemand holds either stores that are already open or a function that opens
 * them. Its mutex serialises StartOpening, Get and destruction, so the future is consumed once and
 * the result is kept in m_stores after that.
 */
#include "store/stores.h"

#include "store/store_files.h"

#include <exception>
#include <utility>

namespace ori9 {

const LetterheadSource& Stores::letterhead() const {
    // A function-local static, so the letterhead reference stays valid after this call even when
    // no client register opened.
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
    } catch (const IoError& error) {
        // A wrong key is kept apart from other problems so the program can ask for a passphrase
        // instead of only reporting the failure.
        if (error.kind() == IoError::Kind::WrongKey) {
            stores.lockedClients = error.where();
            stores.lockedProblem = error.what();
        } else {
            stores.problems.push_back(error.what());
        }
    }
    // The baby store is opened even when the client store failed, so one bad file does not shut
    // both stores.
    try {
        stores.babies = std::make_unique<BabyStore>(babyFolder / kBabyStoreFileName);
    } catch (const IoError& error) {
        stores.problems.push_back(error.what());
    }
    return stores;
}

StoresOnDemand::StoresOnDemand(Stores open) : m_stores(std::move(open)) {}

namespace {

// Any std::exception from `open`, not just IoError, becomes a problem message, so neither the
// opening thread nor Get ever throws.
Stores OpenGuarded(const std::function<Stores()>& open) {
    try {
        return open();
    } catch (const std::exception& error) {
        Stores shut;
        shut.problems.push_back(error.what());
        return shut;
    }
}

} // namespace

StoresOnDemand::StoresOnDemand(std::function<Stores()> open) : m_open(std::move(open)) {}

StoresOnDemand::~StoresOnDemand() {
    // A store must not be left half open when the program ends before it asked for them.
    const std::lock_guard lock(m_mutex);
    if (m_opening.valid()) {
        m_opening.wait();
    }
}

void StoresOnDemand::StartOpening() {
    const std::lock_guard lock(m_mutex);
    if (!m_stores && !m_opening.valid()) {
        // The lambda captures a copy of m_open, so the thread never touches the members while the
        // mutex is released.
        m_opening = std::async(std::launch::async, [open = m_open] { return OpenGuarded(open); });
    }
}

Stores& StoresOnDemand::Get() {
    const std::lock_guard lock(m_mutex);
    if (!m_stores) {
        // A future can be read only once. Storing its result in m_stores means later calls return
        // the same Stores without touching the future again.
        m_stores = m_opening.valid() ? m_opening.get() : OpenGuarded(m_open);
    }
    return *m_stores;
}

} // namespace ori9

#pragma once

#include "records/letterhead.h"
#include "store/baby_store.h"
#include "store/client_register.h"
#include "store/client_store.h"

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// The two stores as the program holds them for its whole run. A store that cannot be
// opened is left empty and its problem kept as a message naming the file; the rest of
// the program stays usable and the letterhead then reads as empty lines.
struct Stores {
    // The client register: the encrypted file of this computer (a ClientStore) or a
    // register on a server.
    std::unique_ptr<ClientRegister> clients;
    std::unique_ptr<BabyStore> babies;
    std::vector<std::string> problems;
    // The client register when it did not open with the built-in key: it is protected by
    // a passphrase (or is no register at all), and the program asks the operator.
    std::filesystem::path lockedClients;
    std::string lockedProblem; // what to tell when no passphrase opens it

    const LetterheadSource& letterhead() const;
};

// Opens Base from the client folder (creating it when missing) and Baby from the baby
// folder. Never throws.
Stores OpenStores(const std::filesystem::path& clientFolder,
                  const std::filesystem::path& babyFolder);

// The stores as the program asks for them. Deriving a store's key is slow on purpose (a
// large part of a second for the two), so the program opens them on a thread of their
// own once its window is up. Get() waits until they are open (or opens them itself when
// the opening has not started); it may be called from any thread. The client register is
// then used by the program's register worker alone.
class StoresOnDemand {
  public:
    // Stores already open (the tests, a tool).
    explicit StoresOnDemand(Stores open);
    // Stores that `open` opens. Should it throw, the stores stay shut and its message is
    // kept as their problem.
    explicit StoresOnDemand(std::function<Stores()> open);
    ~StoresOnDemand();
    StoresOnDemand(const StoresOnDemand&) = delete;
    StoresOnDemand& operator=(const StoresOnDemand&) = delete;

    // Runs the opening on a thread of its own (once; nothing when they are open).
    void StartOpening();
    Stores& Get();

  private:
    std::function<Stores()> m_open;
    std::future<Stores> m_opening;
    std::optional<Stores> m_stores;
    std::mutex m_mutex;
};

} // namespace ori9

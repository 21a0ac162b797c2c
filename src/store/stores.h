#pragma once

#include "records/letterhead.h"
#include "store/baby_store.h"
#include "store/client_store.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ori9 {

// The two stores as the program holds them for its whole run. A store that cannot be
// opened is left empty and its problem kept as a message naming the file; the rest of
// the program stays usable and the letterhead then reads as empty lines.
struct Stores {
    std::unique_ptr<ClientStore> clients;
    std::unique_ptr<BabyStore> babies;
    std::vector<std::string> problems;

    const LetterheadSource& letterhead() const;
};

// Opens Base from the client folder (creating it when missing) and Baby from the baby
// folder. Never throws.
Stores OpenStores(const std::filesystem::path& clientFolder,
                  const std::filesystem::path& babyFolder);

} // namespace ori9

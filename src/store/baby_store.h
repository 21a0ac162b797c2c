#pragma once

#include "babynames/baby_name_finder.h"
#include "babynames/baby_name_list.h"
#include "store/sqlite_db.h"

#include <filesystem>
#include <vector>

namespace ori9 {

// The baby-name store "Data/Baby": tables "Mal" (boys) and "Fem" (girls). The program
// only reads it; the build writes it from the project's name lists.
class BabyStore {
  public:
    static constexpr int kSchemaVersion = 1;

    // Opens the store read-only. Throws IoError when it is missing or unreadable.
    explicit BabyStore(const std::filesystem::path& file);

    // One list in ascending NameE order.
    std::vector<BabyName> Names(BabyList list);

    // Writes a new store with both lists (replacing the file when it exists).
    static void Build(const std::filesystem::path& file, const std::vector<BabyName>& boys,
                      const std::vector<BabyName>& girls);

  private:
    Database m_db;
    Statement m_boys;
    Statement m_girls;
};

} // namespace ori9

#pragma once

#include <filesystem>

namespace ori9 {

// A register kept in one file, which a backup copies whole, with its own key.
class WholeFileCopy {
  public:
    virtual ~WholeFileCopy() = default;
    // A consistent copy of the whole file at `target`; throws IoError when it cannot be made.
    virtual void BackupTo(const std::filesystem::path& target) = 0;
};

} // namespace ori9

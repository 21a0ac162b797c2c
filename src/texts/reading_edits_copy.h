#pragma once

#include "texts/reading_edits.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ori9 {

// Edited readings held in memory, read once from the register: never changed once made,
// so readers on several threads may share them without reaching the register.
class ReadingEditsCopy final : public ReadingEdits {
  public:
    explicit ReadingEditsCopy(const std::vector<ReadingEdit>& edits);

    std::optional<std::vector<std::string>> EditedLines(std::string_view file,
                                                        std::string_view key) const override;

  private:
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> m_lines;
};

} // namespace ori9

#pragma once

#include "texts/reading_edits.h"

#include <functional>

namespace ori9 {

class ClientRegister;

// The client store's edited readings for a section reader made before the stores are open
// (the program opens them after its first frame). The store is asked for when a reading is
// read; with no store (it could not be opened) every reading is the shipped text.
class ReadingEditsOnDemand final : public ReadingEdits {
  public:
    explicit ReadingEditsOnDemand(std::function<const ClientRegister*()> store);

    std::optional<std::vector<std::string>> EditedLines(std::string_view file,
                                                        std::string_view key) const override;

  private:
    std::function<const ClientRegister*()> m_store;
};

} // namespace ori9

#pragma once

#include "texts/reading_edits.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ori9 {

// The practitioner's edited readings a register keeps, each in place of a shipped section.
// Every change is one transaction.
class ReadingEditStore : public ReadingEdits {
  public:
    // By file (the program's spelling) and key. Lines are UTF-8.
    virtual std::vector<ReadingEdit> ReadingEditList() const = 0;
    virtual std::optional<ReadingEdit> FindReadingEdit(std::string_view file,
                                                       std::string_view key) const = 0;
    // Keeps the edit in place of any earlier one; an empty `changed` is stamped with now.
    virtual ReadingEdit SaveReadingEdit(ReadingEdit edit) = 0;
    // Keeps every edit given (each replacing an earlier one of its section) in one
    // transaction.
    virtual void SaveReadingEdits(const std::vector<ReadingEdit>& edits) = 0;
    // Removes the edit: the section reads the shipped text again. False when there was none.
    virtual bool ResetReadingEdit(std::string_view file, std::string_view key) = 0;
    // Removes every edit; returns how many there were.
    virtual int ResetAllReadingEdits() = 0;
};

} // namespace ori9

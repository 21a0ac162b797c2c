// Choices the operator makes on a screen that the program keeps between runs.
#pragma once

#include "core/letter_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace ori9 {

// Where kept choices live: the program's settings (SettingsChoices), or a test's own.
class KeptChoices {
  public:
    virtual ~KeptChoices() = default;
    // The value kept under a key ("mainScreen/letterTable"), or none.
    virtual std::optional<std::string> Value(std::string_view key) const = 0;
    virtual void Keep(std::string_view key, const std::string& value) = 0;
};

// The kept choices in the program's settings (QSettings of the named program).
class SettingsChoices final : public KeptChoices {
  public:
    std::optional<std::string> Value(std::string_view key) const override;
    void Keep(std::string_view key, const std::string& value) override;
};

// The main screen's choices, which the report follows too.
struct MainScreenChoices {
    LetterTable letterTable = LetterTable::Chaldean; // the table names are counted with
    bool verdictAgainstDestiny = false;              // the name read against the destiny number too

    friend bool operator==(const MainScreenChoices&, const MainScreenChoices&) = default;
};

// As kept; a value the program does not know counts as never chosen.
MainScreenChoices ReadMainScreenChoices(const KeptChoices& kept);
void KeepMainScreenChoices(KeptChoices& kept, const MainScreenChoices& choices);

} // namespace ori9

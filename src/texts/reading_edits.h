#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// The practitioner's own wording of one section of a prediction file, kept in place of the
// shipped text. Lines are UTF-8 (Hindi as Devanagari), as the report shows them.
struct ReadingEdit {
    std::string file; // the file's name as the program spells it ("Gn1.TXT")
    std::string key;  // the section key ("GN13E")
    std::vector<std::string> lines;
    std::string changed; // when it was last changed, "yyyy-mm-dd hh:mm:ss" (UTC)

    friend bool operator==(const ReadingEdit&, const ReadingEdit&) = default;
};

// Where edited readings are looked up. The section reader asks it before the shipped files,
// so every report, printout and sheet uses the edited text.
class ReadingEdits {
  public:
    virtual ~ReadingEdits() = default;
    // The edited lines of a section (UTF-8), or nullopt when it has no edit. `file` is
    // matched without regard to letter case.
    virtual std::optional<std::vector<std::string>> EditedLines(std::string_view file,
                                                                std::string_view key) const = 0;
};

} // namespace ori9

#pragma once

#include "texts/reading_edits.h"
#include "texts/section_reader.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// The `data` folder beside the program, where the prediction and characteristics
// files live. File names are matched without regard to letter case, because the
// program spells the same file "DMY.TXT" in one place and "dmy.txt" in another.
//
// Reading a section is the hot path of the personal report (hundreds of readings for
// a year of daily predictions), so each file is read once and its key lines are
// indexed. The copy is refreshed when the file changes on disk: a file is looked at
// on disk at most once a second, or at every reading while it is being written to
// (changed in the last two seconds), so an edit is seen within a second.
class DataFolder {
  public:
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return m_root; }

    // The real path of a file named case-insensitively, or nullopt when it is missing.
    std::optional<std::filesystem::path> Resolve(std::string_view fileName) const;

    // The whole content of a file (bytes), or nullopt when missing or unreadable.
    std::optional<std::string> ReadFile(std::string_view fileName) const;

    // Edited readings, asked before the shipped files: a section with an edit is read from
    // them, every other from the files. None by default.
    void SetEdits(std::shared_ptr<const ReadingEdits> edits) { m_edits = std::move(edits); }
    const ReadingEdits* edits() const { return m_edits.get(); }

    // Every section of `key` in the named file (see ReadSectionFromText), or its edit.
    Section ReadSection(std::string_view fileName, std::string_view key) const;
    // The section as the shipped file holds it, whatever edits there are.
    Section ReadShippedSection(std::string_view fileName, std::string_view key) const;

    // The first match-making reader compares only six characters of a line with the key.
    Section ReadSectionWithKeyWidth(std::string_view fileName, std::string_view key,
                                    std::size_t keyWidth) const;

  private:
    struct IndexedFile;
    struct CachedFile {
        std::filesystem::path path;
        std::shared_ptr<const IndexedFile> file;
        std::chrono::steady_clock::time_point checkedAt;
        bool settled = false; // not changed in the last few seconds when last looked at
    };
    std::shared_ptr<const IndexedFile> Load(std::string_view fileName) const;
    std::shared_ptr<const IndexedFile> Reload(const std::string& name) const;

    std::optional<Section> EditedSection(std::string_view fileName, std::string_view key) const;

    std::filesystem::path m_root;
    std::shared_ptr<const ReadingEdits> m_edits;
    mutable std::map<std::string, CachedFile, std::less<>> m_cache; // by name asked for
};

// The shipped folder of the prediction and characteristics files.
inline constexpr const char* kShippedDataName = "data";

// Where a shipped folder of the program (`data`, the stores' `Data`) is: beside the program file,
// as in the build folder; else in <prefix>/share/ori9-numerology of an installed copy
// (<prefix>/bin/ori9). When neither exists, the folder beside the program, so that messages name
// it.
std::filesystem::path ShippedFolder(const std::filesystem::path& programPath,
                                    std::string_view name);

} // namespace ori9

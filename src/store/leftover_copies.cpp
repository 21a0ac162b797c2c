/*
 * Removes what a killed process left beside a register or backup file. Each name in the file's
 * folder, with any journal suffix dropped, is matched against three patterns built from the file's
 * name, and only regular files that match are removed. Leftovers a running process may still be
 * writing are kept until their last write is older than ten minutes. Removal failures stay in
 * error codes and the file stays where it is.
 */
#include "store/leftover_copies.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <string_view>

namespace ori9 {

namespace {

// Older than this, no process is still making the file.
constexpr std::chrono::minutes kMakingTakesAtMost{10};

// The six letters or digits mkstemp puts in place of XXXXXX.
bool IsTemporarySuffix(std::string_view suffix) {
    // The suffix must be exactly six characters, each a letter or digit; the cast keeps negative
    // chars away from isalnum. For file "reg.db", ".reg.db.a1B2c3" passes and ".reg.db.a1B2c" does
    // not.
    return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

// An empty suffix is refused, so "reg.db.migrating." is not taken as a migrate leftover, while
// "reg.db.migrating.4821" is.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

enum class Leftover { None, Copy, Making, Migrating };

// The journal suffix is dropped first so a journal is sorted like the file it belongs to:
// ".reg.db.new.Ab12Cd-journal" is Making.
Leftover KindOf(std::string_view name, const std::string& file) {
    constexpr std::string_view kJournal = "-journal";
    if (name.ends_with(kJournal)) {
        name.remove_suffix(kJournal.size());
    }
    const std::string copy = "." + file + ".";
    const std::string making = copy + "new.";
    const std::string migrating = file + ".migrating.";
    if (name.starts_with(making) && IsTemporarySuffix(name.substr(making.size()))) {
        return Leftover::Making;
    }
    if (name.starts_with(copy) && IsTemporarySuffix(name.substr(copy.size()))) {
        return Leftover::Copy;
    }
    if (name.starts_with(migrating) && IsDigits(name.substr(migrating.size()))) {
        return Leftover::Migrating;
    }
    return Leftover::None;
}

} // namespace

void RemoveLeftoverCopies(const std::filesystem::path& file, LeftoverOwner owner) {
    const std::filesystem::path folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    const std::string name = file.filename().string();
    const auto old = std::filesystem::file_time_type::clock::now() - kMakingTakesAtMost;
    std::error_code error;
    // If the folder cannot be opened, the loop runs zero times.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const Leftover kind = KindOf(entry.path().filename().string(), name);
        std::error_code entryError;
        // Symlinks and anything not a regular file are left alone even when the name matches; a
        // failed status check counts as not regular.
        if (kind == Leftover::None || entry.is_symlink(entryError) ||
            !entry.is_regular_file(entryError)) {
            continue;
        }
        // Beside a register, Copy and Migrating leftovers go at once; beside a backup, a Copy may
        // still be in the making.
        const bool mayBeInTheMaking =
            kind == Leftover::Making || (kind == Leftover::Copy && owner == LeftoverOwner::Backup);
        // An entry whose write time cannot be read is kept, as is one written after the cutoff.
        if (mayBeInTheMaking &&
            (entry.last_write_time(entryError) >= old || static_cast<bool>(entryError))) {
            continue;
        }
        std::filesystem::remove(entry.path(), entryError);
    }
}

} // namespace ori9

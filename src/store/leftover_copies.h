#pragma once

#include <filesystem>

namespace ori9 {

// What a killed process leaves beside a file under names of its own, each with its
// journal: `.NAME.XXXXXX`, a copy being written (a backup; a passphrase copy of earlier
// versions), `.NAME.new.XXXXXX`, a register being made, and `NAME.migrating.PID`, a
// register being copied in by earlier versions' migrate.
enum class LeftoverOwner {
    // Beside the register: it is never copied beside itself any more, so its copies and
    // migrated registers go at once; a register still being made goes once it is old.
    Register,
    // Beside a backup: a copy may still be in the making, so it goes once it is old.
    Backup,
};

// Removes the leftovers of `file` (those a running process may still be making only once
// they are older than any making takes). Never throws: what cannot be removed stays.
void RemoveLeftoverCopies(const std::filesystem::path& file, LeftoverOwner owner);

} // namespace ori9

#pragma once

#include "core/date.h"
#include "records/backup_stamp.h"
#include "store/client_register.h"

#include <cstddef>
#include <filesystem>

namespace ori9 {

// A backup made: where it is, and how many older backups the keeping rule removed.
struct BackupMade {
    std::filesystem::path path;
    std::size_t removed = 0;
};

// Makes a backup of the client register in `folder` (which must exist: a USB stick that
// is not plugged in is told, never replaced by a folder of that name on this computer),
// named for `stamp`, then removes the older backups the keeping rule lets go
// (BackupsToDelete). A register file is copied whole into a file, with its own password
// or passphrase; a register on a server is copied into a new folder as a register file
// `Base` (with the built-in password), every kind of data it holds, as `migrate` to a
// folder does. Either appears under its name only once complete, the owner's alone (a file
// 0600, a folder 0700); the register itself is only read. Throws IoError when the backup cannot be made.
// Runs on the register worker's thread.
BackupMade BackupRegister(ClientRegister& reg, const std::filesystem::path& folder,
                          BackupStamp stamp);

// Removes the backups of `folder` that the keeping rule lets go, as of `today`; returns
// how many. A name of the program's that is not what the program made there (a link, a
// folder holding anything but a register) is left alone, as is anything that cannot be
// removed.
std::size_t PruneBackups(const std::filesystem::path& folder, const Date& today);

} // namespace ori9

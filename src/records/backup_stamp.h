#pragma once

#include "core/date.h"

#include <optional>
#include <string>
#include <string_view>

namespace ori9 {

// When a backup of the client register was made, as its name carries it: the date, the
// time of day to the second, and a count for a further backup made within the same
// second. A backup is a file (of a register file) or a folder holding `Base` (of a server
// register), named "ori9-backup-2026-03-14-183005" ("...-183005-2" for the second one of
// that second). Names sort as the backups were made.
struct BackupStamp {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int sequence = 1;

    friend bool operator==(const BackupStamp&, const BackupStamp&) = default;
};

// Earlier in time (then by the count within one second).
bool MadeBefore(const BackupStamp& a, const BackupStamp& b);

// The name the program gives the backup made at `stamp`.
std::string BackupName(const BackupStamp& stamp);

// The stamp of a name the program gave; nothing for every other name (another program's
// file, a name changed by hand, an impossible date or time).
std::optional<BackupStamp> ReadBackupName(std::string_view name);

} // namespace ori9

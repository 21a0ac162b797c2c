#pragma once

#include "core/date.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ori9 {

// How many of the newest backups are always kept.
inline constexpr std::size_t kBackupsKeptNewest = 10;

// Which entries of a backup folder to delete, given the names of everything in it and
// today. The program's backups (see BackupName) are kept when they are among the 10
// newest, or the first of their calendar month (one a month, for as long as the folder
// holds them); the others are named, oldest first. Names that are not the program's
// backups are never named. A backup dated after today (made while the computer's clock
// was wrong) is kept and not counted among the newest, so that it never pushes out the
// backups made since.
std::vector<std::string> BackupsToDelete(const std::vector<std::string>& names, const Date& today);

} // namespace ori9

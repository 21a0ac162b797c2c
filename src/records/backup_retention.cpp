/*
 * Chooses which backup-folder names to delete. Names are read into stamps, and only those dated up
 * to today are kept for the steps that follow. These are sorted oldest first. Each one is kept
 * when it is the earliest of its month or among the newest kBackupsKeptNewest, and the rest are
 * returned in that order.
 */
#include "records/backup_retention.h"

#include "records/backup_stamp.h"

#include <algorithm>
#include <set>
#include <utility>

namespace ori9 {

std::vector<std::string> BackupsToDelete(const std::vector<std::string>& names, const Date& today) {
    std::vector<std::pair<BackupStamp, std::string>> backups;
    for (const std::string& name : names) {
        if (const auto stamp = ReadBackupName(name); stamp && stamp->date <= today) {
            backups.emplace_back(*stamp, name);
        }
    }
    std::sort(backups.begin(), backups.end(),
              [](const auto& a, const auto& b) { return MadeBefore(a.first, b.first); });

    std::vector<std::string> doomed;
    std::set<std::pair<int, int>> monthsSeen; // (year, month) whose first backup is kept
    // With 15 backups, newestFrom is 5, so indices 5 to 14 are kept; with 10 or fewer it is 0 and
    // nothing is deleted.
    const std::size_t newestFrom =
        backups.size() > kBackupsKeptNewest ? backups.size() - kBackupsKeptNewest : 0;
    for (std::size_t i = 0; i < backups.size(); ++i) {
        const Date& date = backups[i].first.date;
        const bool firstOfMonth = monthsSeen.insert({date.year, date.month}).second;
        if (!firstOfMonth && i < newestFrom) {
            doomed.push_back(backups[i].second);
        }
    }
    return doomed;
}

} // namespace ori9

// Which backups a backup folder keeps: the 10 newest and the first of every month; files
// that are not the program's backups are never touched.
#include "records/backup_retention.h"
#include "records/backup_stamp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ori9 {
namespace {

// A backup's name as the program writes it, spelled out here on its own.
std::string Made(int year, int month, int day, const char* time = "203000") {
    // Pads the year to four digits and the month and day to two. The time comes as six digits of
    // text so that a case can pick its own hour, minute and second, and no count suffix is added.
    char name[64];
    std::snprintf(name, sizeof name, "ori9-backup-%04d-%02d-%02d-%s", year, month, day, time);
    return name;
}

// One backup a day, from the first day given to the last (both in 2026).
std::vector<std::string> Daily(int fromMonth, int fromDay, int toMonth, int toDay) {
    // Date is built day, month, year while Made takes year, month, day. Both ends are included, so
    // Daily(12, 1, 12, 10) yields ten names.
    std::vector<std::string> names;
    for (Date day{fromDay, fromMonth, 2026}; day <= Date{toDay, toMonth, 2026};
         day = AddDays(day, 1)) {
        names.push_back(Made(day.year, day.month, day.day));
    }
    return names;
}

// Takes the first list by value and appends the second to it, so cases can put foreign names or
// other backups before or after a daily run.
std::vector<std::string> Plus(std::vector<std::string> names,
                              const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// A folder listing, the day the rule runs on, and the names expected for deletion.
struct RetentionCase {
    const char* what;
    std::vector<std::string> names;
    Date today;
    std::vector<std::string> deleted;
};

class BackupRetention : public ::testing::TestWithParam<RetentionCase> {};

TEST_P(BackupRetention, DeletesOnlyWhatTheRuleLetsGo) {
    const RetentionCase& c = GetParam();
    // The vectors compare element by element, so the expected deletions must also match in order;
    // each list below is written oldest first.
    EXPECT_EQ(BackupsToDelete(c.names, c.today), c.deleted) << c.what;
}

// Names that must never be taken for backups; the same list checks that ReadBackupName refuses
// each one.
const std::vector<std::string> kForeign = {
    "Base",
    "Base.last-backup",
    "holiday photos.jpg",
    "ori9-backup-notes.txt",
    "ori9-backup-2026-12-01-203000.bak",
    "ori9-backup-2026-12-01-203000-1",  // the program never writes a count of 1
    "ori9-backup-2026-12-01-203000-02", // nor a leading zero
    "ori9-backup-2026-13-01-203000",    // no 13th month
    "ori9-backup-2026-02-30-203000",    // no 30th of February
    "ori9-backup-2026-12-01-246000",    // no hour 24
    "ORI9-BACKUP-2026-12-01-203000",
    " ori9-backup-2026-12-01-203000",
    ".ori9-backup-2026-12-01-203000.Ab12Cd", // a copy being written
};

// The cases keep the ten newest backups not dated after today, plus each month's earliest. With 1
// to 12 December, the 3rd to the 12th are newest and the 1st is the month's first, so only the 2nd
// goes. On 3 November, 08:00:00 is kept, while its -2 copy and 23:59:59 go. The eleven 2031
// backups stay, yet 3 to 12 December remain the newest ten. January 2023 and January 2024 each
// keep their own first.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupRetention,
    ::testing::Values(
        RetentionCase{"an empty folder", {}, {12, 12, 2026}, {}},
        RetentionCase{"ten backups: all kept", Daily(12, 1, 12, 10), {12, 12, 2026}, {}},
        RetentionCase{"twelve in one month: the first and the newest ten",
                      Daily(12, 1, 12, 12),
                      {12, 12, 2026},
                      {Made(2026, 12, 2)}},
        RetentionCase{"three months of daily backups: one a month and the newest ten",
                      Daily(10, 1, 12, 12),
                      {12, 12, 2026},
                      Plus(Plus(Daily(10, 2, 10, 31), Daily(11, 2, 11, 30)), Daily(12, 2, 12, 2))},
        RetentionCase{"the first of a month need not fall on its first day",
                      {Made(2026, 9, 17), Made(2026, 9, 20), Made(2026, 9, 29), Made(2026, 11, 5)},
                      {12, 12, 2026},
                      {}},
        RetentionCase{"the first of a month is its earliest backup, by the time of day",
                      Plus({Made(2026, 11, 3, "235959"), Made(2026, 11, 3, "080000"),
                            Made(2026, 11, 3, "080000") + "-2"},
                           Daily(12, 1, 12, 10)),
                      {12, 12, 2026},
                      {Made(2026, 11, 3, "080000") + "-2", Made(2026, 11, 3, "235959")}},
        RetentionCase{"a second backup of the same second is the newer",
                      Plus(Daily(12, 1, 12, 10),
                           {Made(2026, 12, 11, "101010"), Made(2026, 12, 11, "101010") + "-2"}),
                      {12, 12, 2026},
                      {Made(2026, 12, 2)}},
        RetentionCase{"files that are not backups are never deleted, nor counted",
                      Plus(kForeign, Daily(12, 1, 12, 11)),
                      {12, 12, 2026},
                      {}},
        RetentionCase{"foreign files beside many backups stay",
                      Plus(Daily(11, 20, 12, 12), kForeign),
                      {12, 12, 2026},
                      Plus(Daily(11, 21, 11, 30), Daily(12, 2, 12, 2))},
        RetentionCase{"backups dated after today are kept and push nothing out",
                      Plus({Made(2031, 1, 1), Made(2031, 1, 2), Made(2031, 1, 3), Made(2031, 1, 4),
                            Made(2031, 1, 5), Made(2031, 1, 6), Made(2031, 1, 7), Made(2031, 1, 8),
                            Made(2031, 1, 9), Made(2031, 1, 10), Made(2031, 1, 11)},
                           Daily(12, 1, 12, 12)),
                      {12, 12, 2026},
                      {Made(2026, 12, 2)}},
        RetentionCase{"years apart: one of every month stays",
                      {Made(2023, 1, 1), Made(2023, 1, 15), Made(2024, 1, 1), Made(2024, 1, 31),
                       Made(2025, 6, 1), Made(2025, 6, 2), Made(2026, 12, 1), Made(2026, 12, 2),
                       Made(2026, 12, 3), Made(2026, 12, 4), Made(2026, 12, 5), Made(2026, 12, 6),
                       Made(2026, 12, 7), Made(2026, 12, 8), Made(2026, 12, 9), Made(2026, 12, 10)},
                      {12, 12, 2026},
                      {Made(2023, 1, 15), Made(2024, 1, 31), Made(2025, 6, 2)}}));

TEST(BackupName, CarriesTheMomentAndReadsBack) {
    // A stamp ends with a count: 1 adds nothing to the name and 3 adds "-3". Reading either name
    // back gives an equal stamp.
    const BackupStamp stamp{{14, 3, 2026}, 18, 30, 5, 1};
    EXPECT_EQ(BackupName(stamp), "ori9-backup-2026-03-14-183005");
    EXPECT_EQ(ReadBackupName("ori9-backup-2026-03-14-183005"), stamp);
    const BackupStamp third{{1, 1, 2027}, 0, 0, 0, 3};
    EXPECT_EQ(BackupName(third), "ori9-backup-2027-01-01-000000-3");
    EXPECT_EQ(ReadBackupName("ori9-backup-2027-01-01-000000-3"), third);
    // Every foreign name reads as no stamp, even one that differs from a real name only by a
    // suffix, its case, a leading space or an impossible date or hour.
    for (const std::string& foreign : kForeign) {
        EXPECT_EQ(ReadBackupName(foreign), std::nullopt) << foreign;
    }
}

} // namespace
} // namespace ori9

/*
 * Turns a backup's stamp into its name and back, and orders stamps in time. BackupName writes the
 * prefix, a zero-padded date and time, and a "-n" suffix only for a sequence of 2 or more.
 * ReadBackupName accepts only that shape with calendar-valid dates and in-range times, and gives
 * nothing for every other name.
 */
#include "records/backup_stamp.h"

#include <cstdio>
#include <tuple>

namespace ori9 {

namespace {

constexpr std::string_view kPrefix = "ori9-backup-";
constexpr int kMostInOneSecond = 999;

// The number spelled by exactly `digits` decimal digits at the front of `text`.
std::optional<int> Digits(std::string_view text, std::size_t digits) {
    // Gives nothing when the text is shorter than `digits` or any of those characters is not 0-9;
    // characters after them are not looked at, so callers check separators themselves.
    if (text.size() < digits) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

bool MadeBefore(const BackupStamp& a, const BackupStamp& b) {
    // Dates decide first; only on equal dates do hour, minute, second and then sequence decide, so
    // "...-183005" comes before "...-183005-2".
    if (a.date != b.date) {
        return a.date < b.date;
    }
    return std::tie(a.hour, a.minute, a.second, a.sequence) <
           std::tie(b.hour, b.minute, b.second, b.sequence);
}

std::string BackupName(const BackupStamp& stamp) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", stamp.date.year,
                  stamp.date.month, stamp.date.day, stamp.hour, stamp.minute, stamp.second);
    std::string name = std::string(kPrefix) + text;
    // Sequence 1 takes no suffix, which is why ReadBackupName refuses "-1".
    if (stamp.sequence > 1) {
        name += "-" + std::to_string(stamp.sequence);
    }
    return name;
}

std::optional<BackupStamp> ReadBackupName(std::string_view name) {
    if (!name.starts_with(kPrefix)) {
        return std::nullopt;
    }
    std::string_view rest = name.substr(kPrefix.size());
    // "2026-03-14-183005": 17 characters.
    if (rest.size() < 17 || rest[4] != '-' || rest[7] != '-' || rest[10] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(rest, 4);
    const auto month = Digits(rest.substr(5), 2);
    const auto day = Digits(rest.substr(8), 2);
    const auto hour = Digits(rest.substr(11), 2);
    const auto minute = Digits(rest.substr(13), 2);
    const auto second = Digits(rest.substr(15), 2);
    if (!year || !month || !day || !hour || !minute || !second) {
        return std::nullopt;
    }
    // Date is built as day, month, year; sequence starts at 1, the value for a name without a
    // suffix.
    BackupStamp stamp{{*day, *month, *year}, *hour, *minute, *second, 1};
    if (!IsCalendarDate(stamp.date) || stamp.hour > 23 || stamp.minute > 59 || stamp.second > 59) {
        return std::nullopt;
    }
    rest.remove_prefix(17);
    if (!rest.empty()) {
        // "-2" ... "-999", written as the program writes it (no leading zero, never "-1").
        if (rest.size() < 2 || rest.size() > 4 || rest[0] != '-' || rest[1] == '0') {
            return std::nullopt;
        }
        // All remaining characters must be digits, so a name such as "...-2a" is refused.
        const auto count = Digits(rest.substr(1), rest.size() - 1);
        if (!count || *count < 2 || *count > kMostInOneSecond) {
            return std::nullopt;
        }
        stamp.sequence = *count;
    }
    return stamp;
}

} // namespace ori9

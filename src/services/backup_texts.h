/*
 * Fixed English texts about backing up the client register: the folder prompt and its note, the
 * complaints about a bad folder, the report of a finished backup, the notes on failure and the
 * menu tips. Several are halves that the caller joins around a name or a reason, so their leading
 * and trailing spaces and newlines matter.
 */
#pragma once

// What the backups of the client register tell the operator.
namespace ori9::messages {

inline constexpr const char* kBackupFolderTitle = "Backup Folder";
// The counts in this note are words only; editing them changes what the operator reads, not which
// backups are kept.
inline constexpr const char* kBackupFolderNote =
    "Backups of the client register go into this folder; a folder on a USB stick is best, "
    "kept away from this computer. File > Backup Now makes one, and the program makes one "
    "each time it closes. Each backup is a file named for the day and time it was made; the "
    "latest 10 and the first of every month are kept, older ones are removed. Nothing else "
    "in the folder is touched.";
inline constexpr const char* kBackupFolderEmpty = "Please type or choose the backup folder.";
inline constexpr const char* kBackupFolderNotWhole =
    "Please give the backup folder by its whole path, such as /media/usb/backups.";
// Ends in a space so that the path can follow directly.
inline constexpr const char* kBackupFolderNotFolder = "This is a file, not a folder: ";
inline constexpr const char* kBackupFolderCannotMake = "The folder cannot be made: ";
// Before the folder's name, and after it.
inline constexpr const char* kBackupFolderMissing = "The backup folder ";
// Begins with a space to follow the folder's name.
inline constexpr const char* kBackupFolderMissingEnd =
    " cannot be found. When it is on a USB stick, plug the stick in and try again.";
// Before the backup's name, and before its folder (short lines: a message box cuts a
// long one).
inline constexpr const char* kBackupMade = "The backup is made:\n";
inline constexpr const char* kBackupMadeIn = "\nin the folder\n";
inline constexpr const char* kBackupsRemoved = "Older backups removed: ";
inline constexpr const char* kBackupNotMade = "The backup was not made. ";
// Begins with a space so that it can follow a failure reason.
inline constexpr const char* kBackupRegisterUnchanged = " The client register is unchanged.";
// Ends in a space so that a reason can be appended.
inline constexpr const char* kClosingBackupNotMade =
    "The backup at closing was not made. The client register is unchanged; make a backup "
    "with File > Backup Now when the program next starts. ";
inline constexpr const char* kClosingBackupStillRunning =
    "The backup is still being written. The program ends as soon as it is done: do not "
    "remove a USB stick before then. ";
inline constexpr const char* kLastBackup = "Last backup: ";
inline constexpr const char* kNoBackupYet = "No backup made yet";
// Ends with "into " so that the folder can follow; the tip below is used when no folder is named.
inline constexpr const char* kBackupNowTip = "Backs up the client register into ";
inline constexpr const char* kBackupNoFolderTip =
    "Backs up the client register into a folder you choose (asked the first time)";

} // namespace ori9::messages

// The letterhead of a register file without a passphrase, kept beside it (Base.letterhead),
// so that a printing command reads it without deriving the register's key, which costs more
// than printing a page. Only such a register is copied: its key is the program's own, so
// anyone with the program reads the register, and the copy tells nothing the register does
// not. No key or passphrase is ever written.
//
// The copy names the register file it was taken from (device, inode, size, times of change)
// and is used only while that file is unchanged; a register changed since (a client saved,
// the letterhead edited, a passphrase set, a backup put back) is read again. A copy is only
// made of a register whose contents were last changed a while ago, so that two changes
// within one tick of the file system's clock cannot hide behind one time.
#pragma once

#include "records/letterhead.h"

#include <filesystem>
#include <optional>

namespace ori9 {

// The file the letterhead of `registerFile` is kept in.
std::filesystem::path LetterheadCopyFile(const std::filesystem::path& registerFile);

// Where a register file stands now, to tell later whether it changed; nothing when it cannot
// be told (no file, or a write under way: its journal is there).
struct RegisterFileStamp {
    long long device = 0, inode = 0, size = 0;
    long long modifiedNs = 0, changedNs = 0;
    friend bool operator==(const RegisterFileStamp&, const RegisterFileStamp&) = default;
};
std::optional<RegisterFileStamp> StampOf(const std::filesystem::path& registerFile);

// What the copy keeps: the letterhead, and whether the register holds edited readings (a
// print of a register without any needs nothing else of it).
struct LetterheadCopy {
    Letterhead letterhead;
    bool editedReadings = true;
};

// The kept copy of `registerFile`, when there is one for the file as it is now; a copy of
// the file as it was before is removed.
std::optional<LetterheadCopy> KeptLetterhead(const std::filesystem::path& registerFile);

// Keeps `copy`, read from `registerFile` under the program's own key while the file stood
// at `readAt`, unless the file changed since or changed too lately to tell. Nothing is told
// when it cannot be written (a folder the user may only read): the next print reads the
// register.
void KeepLetterhead(const std::filesystem::path& registerFile, const RegisterFileStamp& readAt,
                    const LetterheadCopy& copy);

} // namespace ori9

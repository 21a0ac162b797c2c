#pragma once

#include "core/file_kind.h"
#include "core/io_error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// The one way the program writes a file, from every command and screen: printouts, exports,
// reports, backups and the register's own copies. The old file is replaced only by a
// complete new one: the bytes go to a temporary file in the target's folder, every write,
// the sync and the close are checked, and only then is the temporary file renamed over the
// target. On any failure the temporary file is removed and the target stays as it was.
//
// Targets that must never be written are refused before anything is made (and once more
// just before the rename): folders, devices, FIFOs and other non-regular files, symbolic
// links (never followed into what they point at), the files in `keepOut` (the client
// register, compared by device and inode as well as by path, so a hard link or another
// spelling is caught too), any file named as a register's file, a database, and a file of
// another kind than `kind` (see MayReplace).
//
// A printout or a text report is as readable as any file the user makes (the umask
// decides); everything else is the owner's alone (0600).
//
// Every refusal and failure is an IoError whose message names the target ("The file ...
// cannot be written: why", "The PDF file ..."); the temporary file is gone by then.
class SafeFileWriter {
  public:
    // Throws IoError when the target is refused or the temporary file cannot be made.
    SafeFileWriter(std::filesystem::path target, FileKind kind,
                   std::vector<std::filesystem::path> keepOut = {});
    ~SafeFileWriter(); // removes the temporary file unless Commit() succeeded
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The temporary file, for a writer that fills it by path (a database copy).
    const std::filesystem::path& temporaryFile() const { return m_temporary; }

    // Throws IoError when the bytes cannot be written. Bytes are gathered into large
    // pieces, so a failure may show only at a later write or at the commit.
    void Write(std::string_view bytes);
    // The same for a writer that C code calls back and that cannot pass an exception
    // through (the PDF library): false once a write failed, and later writes are not tried;
    // Commit() then throws the failure.
    bool TryWrite(const void* data, std::size_t length);
    // True while no write has failed.
    bool written() const { return m_failure.empty(); }

    // Syncs and closes the temporary file, renames it over the target and syncs the
    // folder. Throws IoError when any step failed; the target is then untouched.
    void Commit();

    // The IoError about the target with `why` after the refusal ("The file ... cannot be
    // written: why"), for an owner that finds a fault of its own in what it wrote.
    IoError Cannot(const std::string& why) const;

    const std::filesystem::path& target() const { return m_target; }

  private:
    [[noreturn]] void Fail(const std::string& why);
    bool Flush(); // the gathered bytes into the temporary file
    void Discard();

    std::filesystem::path m_target;
    FileKind m_kind;
    std::vector<std::filesystem::path> m_keepOut;
    std::filesystem::path m_temporary;
    std::vector<char> m_buffer;
    std::string m_failure; // the first failed write, kept for Commit
    int m_fd = -1;
    bool m_committed = false;
};

// Throws IoError when a file of `kind` may not be written at `target`: see SafeFileWriter.
void CheckWriteTarget(const std::filesystem::path& target, FileKind kind,
                      const std::vector<std::filesystem::path>& keepOut = {});

// Writes `bytes` to `target` with a SafeFileWriter; throws IoError when it cannot.
void WriteFileSafely(const std::filesystem::path& target, FileKind kind, std::string_view bytes,
                     const std::vector<std::filesystem::path>& keepOut = {});

} // namespace ori9

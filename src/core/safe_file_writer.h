#pragma once

#include "core/io_error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ori9 {

// Writes a file so that the old one is replaced only by a complete new one: the bytes go
// to a private temporary file in the target's folder, every write and the final sync are
// checked, and only then is the temporary file renamed over the target. On any failure
// the temporary file is removed and the target stays as it was.
//
// Targets that must never be written are refused before anything is made: folders,
// devices, FIFOs and other non-regular files, symbolic links (never followed into what
// they point at), and the files in `keepOut` (the client register, compared by device
// and inode as well as by path, so a hard link or another spelling is caught too).
//
// Every refusal and failure is an IoError whose message names the target ("The file ...
// cannot be written: why"); the temporary file is gone by then.
class SafeFileWriter {
  public:
    // Throws IoError when the target is refused or the temporary file cannot be made.
    SafeFileWriter(std::filesystem::path target, std::vector<std::filesystem::path> keepOut = {});
    ~SafeFileWriter(); // removes the temporary file unless Commit() succeeded
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The temporary file, for a writer that fills it by path (a database copy).
    const std::filesystem::path& temporaryFile() const { return m_temporary; }

    void Write(std::string_view bytes);
    // Syncs and closes the temporary file, renames it over the target and syncs the
    // folder. Throws IoError when any step fails; the target is then untouched.
    void Commit();

    const std::filesystem::path& target() const { return m_target; }

  private:
    [[noreturn]] void Fail(const std::string& why);
    void Discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    bool m_committed = false;
};

// Throws IoError when `target` may not be written: see SafeFileWriter.
void CheckWriteTarget(const std::filesystem::path& target,
                      const std::vector<std::filesystem::path>& keepOut);

// Writes `bytes` to `target` with a SafeFileWriter; throws IoError when it cannot.
void WriteFileSafely(const std::filesystem::path& target, std::string_view bytes,
                     const std::vector<std::filesystem::path>& keepOut = {});

} // namespace ori9

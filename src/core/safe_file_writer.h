#pragma once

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
class SafeFileWriter {
  public:
    SafeFileWriter(std::filesystem::path target, std::vector<std::filesystem::path> keepOut = {});
    ~SafeFileWriter(); // removes the temporary file unless Commit() succeeded
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Empty when the writer is ready; otherwise why the target is refused or the
    // temporary file could not be made. Once set, every later call fails with it.
    const std::string& error() const { return m_error; }
    bool ok() const { return m_error.empty(); }

    // The temporary file, for a writer that fills it by path (a database copy).
    const std::filesystem::path& temporaryFile() const { return m_temporary; }

    bool Write(std::string_view bytes);
    // Syncs and closes the temporary file, renames it over the target and syncs the
    // folder. False (with error()) when any step fails; the target is then untouched.
    bool Commit();

    const std::filesystem::path& target() const { return m_target; }

  private:
    bool Fail(const std::string& why);
    void Discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    bool m_committed = false;
    std::string m_error;
};

// Why `target` may not be written (empty when it may): see SafeFileWriter.
std::string WriteTargetProblem(const std::filesystem::path& target,
                               const std::vector<std::filesystem::path>& keepOut);

// Writes `bytes` to `target` with a SafeFileWriter; returns the error, empty on success.
std::string WriteFileSafely(const std::filesystem::path& target, std::string_view bytes,
                            const std::vector<std::filesystem::path>& keepOut = {});

} // namespace ori9

// A file written beside its final name and put in place only when every byte and the close
// succeeded, so a failed write never leaves a half-written file under that name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ori9 {

class ReplacingFile {
  public:
    // Opens a temporary file in the folder of `file`. A folder at `file` or a folder that
    // cannot be written is an error; a symbolic link at `file` is replaced, never followed.
    explicit ReplacingFile(std::filesystem::path file);
    ~ReplacingFile(); // removes the temporary file unless it was committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False once a write failed; later writes are not attempted. Bytes are buffered, so a
    // failure may show only at a later write or at the commit.
    bool Write(const void* data, std::size_t length);
    // Flushes, closes and renames to the final name. False (and nothing under the final
    // name changes) when any step failed.
    bool Commit();

    // Why the file could not be written, empty while all is well.
    const std::string& error() const { return m_error; }

  private:
    void Fail(const std::string& what, int code);
    bool Flush(); // the buffered bytes into the file

    std::vector<unsigned char> m_buffer;
    std::filesystem::path m_file;
    std::filesystem::path m_temporary;
    int m_descriptor = -1;
    bool m_committed = false;
    std::string m_error;
};

} // namespace ori9

// A file written beside its final name and put in place only when every byte and the close
// succeeded, so a failed write never leaves a half-written file under that name.
#pragma once

#include "core/io_error.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ori9 {

class ReplacingFile {
  public:
    // Opens a temporary file in the folder of `file`. Throws IoError for a folder at `file`
    // or a folder that cannot be written; a symbolic link at `file` is replaced, never
    // followed. `refusal` begins every message ("The PDF file ... cannot be written: ").
    ReplacingFile(std::filesystem::path file, std::string refusal);
    ~ReplacingFile(); // removes the temporary file unless it was committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False once a write failed; later writes are not attempted. A bool, not an IoError,
    // because the PDF library calls it and cannot pass an exception through. Bytes are
    // buffered, so a failure may show only at a later write or at the commit.
    bool Write(const void* data, std::size_t length);
    // True while no write has failed.
    bool written() const { return m_failure.empty(); }
    // Flushes, closes and renames to the final name. Throws IoError (and nothing under the
    // final name changes) when a write or any of these steps failed.
    void Commit();

    // The IoError for the file with `reason` after the refusal.
    IoError Cannot(const std::string& reason) const;

  private:
    void Fail(int code);
    bool Flush(); // the buffered bytes into the file

    std::vector<unsigned char> m_buffer;
    std::filesystem::path m_file;
    std::string m_refusal;
    std::filesystem::path m_temporary;
    int m_descriptor = -1;
    bool m_committed = false;
    std::string m_failure; // the first failed write, kept for Commit
};

} // namespace ori9

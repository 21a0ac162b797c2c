#include "print/pdf/replacing_file.h"

#include "print/batch_pool.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ori9 {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// The process's umask, read without changing it: umask() can only be read by setting it,
// which would leave files made meanwhile on other threads (a batch's workers) unmasked.
mode_t ProcessUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:")) {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        }
    }
    static std::mutex guard; // no /proc: read it the old way, one thread at a time
    const std::lock_guard<std::mutex> lock(guard);
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

} // namespace

ReplacingFile::ReplacingFile(std::filesystem::path file, std::string refusal)
    : m_file(std::move(file)), m_refusal(std::move(refusal)) {
    std::error_code error;
    if (m_file.filename().empty() ||
        (std::filesystem::is_directory(std::filesystem::symlink_status(m_file, error)))) {
        throw Cannot("it is a folder");
    }
    std::filesystem::path folder = m_file.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::string pattern = (folder / ("." + m_file.filename().string() + ".XXXXXX")).string();
    m_descriptor = mkostemp(pattern.data(), O_CLOEXEC);
    if (m_descriptor < 0) {
        throw Cannot(std::strerror(errno));
    }
    m_temporary = pattern;
    // mkostemp makes the file private; a PDF is as readable as any file the user makes.
    fchmod(m_descriptor, 0666 & ~ProcessUmask());
}

ReplacingFile::~ReplacingFile() {
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
    if (!m_committed && !m_temporary.empty()) {
        unlink(m_temporary.c_str());
    }
}

IoError ReplacingFile::Cannot(const std::string& reason) const {
    return IoError(IoError::Kind::Failed, m_file, m_refusal + reason);
}

void ReplacingFile::Fail(int code) {
    if (m_failure.empty()) {
        m_failure = std::strerror(code);
    }
}

bool ReplacingFile::Write(const void* data, std::size_t length) {
    if (!m_failure.empty() || m_descriptor < 0) {
        return false;
    }
    // Cairo hands over a PDF in many small pieces: they reach the file in large ones.
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_buffer.insert(m_buffer.end(), bytes, bytes + length);
    return m_buffer.size() < kBufferSize || Flush();
}

bool ReplacingFile::Flush() {
    const unsigned char* bytes = m_buffer.data();
    std::size_t length = m_buffer.size();
    while (length > 0) {
        const ssize_t written = write(m_descriptor, bytes, length);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno);
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    m_buffer.clear();
    return true;
}

void ReplacingFile::Commit() {
    if (m_failure.empty() && m_descriptor >= 0) {
        Flush();
    }
    if (!m_failure.empty()) {
        throw Cannot(m_failure);
    }
    {
        // A full disk can show only when the data reach it, or at the close. A batch prints
        // another client meanwhile.
        const DiskWait waiting;
        if (fsync(m_descriptor) != 0 && errno != EINVAL) {
            Fail(errno);
        }
        const int closed = close(m_descriptor);
        m_descriptor = -1;
        if (closed != 0) {
            Fail(errno);
        }
    }
    if (!m_failure.empty()) {
        throw Cannot(m_failure);
    }
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(m_file, error))) {
        throw Cannot("it is a folder");
    }
    // rename() replaces a symbolic link at the final name; its target stays as it was.
    if (std::rename(m_temporary.c_str(), m_file.c_str()) != 0) {
        throw Cannot(std::strerror(errno));
    }
    m_committed = true;
}

} // namespace ori9

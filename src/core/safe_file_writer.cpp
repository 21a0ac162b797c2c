#include "core/safe_file_writer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ori9 {

namespace {

IoError Cannot(const std::filesystem::path& target, const std::string& why) {
    return IoError(IoError::Kind::Failed, target,
                   "The file " + target.string() + " cannot be written: " + why);
}

std::string SystemReason() {
    return std::strerror(errno);
}

// The same file: by device and inode when both exist, else by their normal spelling.
bool SameFile(const std::filesystem::path& a, const struct stat& aStat, bool aExists,
              const std::filesystem::path& b) {
    struct stat bStat {};
    if (aExists && stat(b.c_str(), &bStat) == 0 && aStat.st_dev == bStat.st_dev &&
        aStat.st_ino == bStat.st_ino) {
        return true;
    }
    std::error_code error;
    const auto left = std::filesystem::weakly_canonical(std::filesystem::absolute(a), error);
    const auto right = std::filesystem::weakly_canonical(std::filesystem::absolute(b), error);
    return !error && left == right;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    const std::filesystem::path parent = target.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

} // namespace

void CheckWriteTarget(const std::filesystem::path& target,
                      const std::vector<std::filesystem::path>& keepOut) {
    if (target.empty() || !target.has_filename()) {
        throw Cannot(target, "it names no file");
    }
    struct stat info {};
    const bool exists = lstat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) {
        throw Cannot(target, SystemReason());
    }
    if (exists) {
        if (S_ISLNK(info.st_mode)) {
            throw Cannot(target, "it is a symbolic link");
        }
        if (S_ISDIR(info.st_mode)) {
            throw Cannot(target, "it is a folder");
        }
        if (!S_ISREG(info.st_mode)) {
            throw Cannot(target, "it is a device or other special file, not a regular file");
        }
    }
    for (const std::filesystem::path& kept : keepOut) {
        if (SameFile(target, info, exists, kept)) {
            throw Cannot(target, "it is the client register itself");
        }
    }
    struct stat folder {};
    if (stat(FolderOf(target).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        throw Cannot(target, "the folder " + FolderOf(target).string() + " does not exist");
    }
}

SafeFileWriter::SafeFileWriter(std::filesystem::path target,
                               std::vector<std::filesystem::path> keepOut)
    : m_target(std::move(target)) {
    CheckWriteTarget(m_target, keepOut);
    std::string pattern =
        (FolderOf(m_target) / ("." + m_target.filename().string() + ".XXXXXX")).string();
    // mkstemp makes the file new (O_EXCL) and the owner's alone (0600).
    m_fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        throw Cannot(m_target, SystemReason());
    }
    m_temporary = pattern;
    if (fchmod(m_fd, S_IRUSR | S_IWUSR) != 0) {
        Fail(SystemReason());
    }
}

SafeFileWriter::~SafeFileWriter() {
    if (!m_committed) {
        Discard();
    }
}

void SafeFileWriter::Discard() {
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

void SafeFileWriter::Fail(const std::string& why) {
    Discard();
    throw Cannot(m_target, why);
}

void SafeFileWriter::Write(std::string_view bytes) {
    if (m_fd < 0) {
        throw Cannot(m_target, "it was already written or abandoned");
    }
    while (!bytes.empty()) {
        const ssize_t written = write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(SystemReason());
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SafeFileWriter::Commit() {
    if (m_committed) {
        return;
    }
    // A full disk may only show at the sync or the close; both are checked.
    if (fsync(m_fd) != 0) {
        Fail(SystemReason());
    }
    const int fd = std::exchange(m_fd, -1);
    if (close(fd) != 0) {
        Fail(SystemReason());
    }
    // rename() replaces the target itself: a link put there meanwhile is replaced, not
    // followed.
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        Fail(SystemReason());
    }
    m_committed = true;
    m_temporary.clear();
    SyncFolder(FolderOf(m_target)); // the rename is durable once the folder is synced
}

void WriteFileSafely(const std::filesystem::path& target, std::string_view bytes,
                     const std::vector<std::filesystem::path>& keepOut) {
    SafeFileWriter writer(target, keepOut);
    writer.Write(bytes);
    writer.Commit();
}

} // namespace ori9

#include "core/safe_file_writer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ori9 {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

IoError CannotWrite(const std::filesystem::path& target, FileKind kind, const std::string& why) {
    const char* const file = kind == FileKind::Pdf ? "The PDF file " : "The file ";
    return IoError(IoError::Kind::Failed, target,
                   file + target.string() + " cannot be written: " + why);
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

// The first bytes of a regular file, which tell its kind; the reason when it cannot be read.
Result<std::string> HeadOf(const std::filesystem::path& file) {
    // Not followed and not waited on: a link or a FIFO put there meanwhile is not opened.
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Refused{"what it holds cannot be read: " + SystemReason()};
    }
    std::string head(kFileKindHeadSize, '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        const ssize_t read = ::read(fd, head.data() + got, head.size() - got);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    close(fd);
    head.resize(got);
    return head;
}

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

// Printouts, reports and the program's data files are read like any file the user makes;
// what comes from the register stays the owner's.
mode_t ModeFor(FileKind kind) {
    if (kind == FileKind::Pdf || kind == FileKind::Text || kind == FileKind::ProgramData) {
        return 0666 & ~ProcessUmask();
    }
    return S_IRUSR | S_IWUSR;
}

} // namespace

void CheckWriteTarget(const std::filesystem::path& target, FileKind kind,
                      const std::vector<std::filesystem::path>& keepOut) {
    const auto cannot = [&](const std::string& why) { return CannotWrite(target, kind, why); };
    if (target.empty() || !target.has_filename()) {
        throw cannot("it names no file");
    }
    struct stat info {};
    const bool exists = lstat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) {
        throw cannot(SystemReason());
    }
    if (exists) {
        if (S_ISLNK(info.st_mode)) {
            throw cannot("it is a symbolic link");
        }
        if (S_ISDIR(info.st_mode)) {
            throw cannot("it is a folder");
        }
        if (!S_ISREG(info.st_mode)) {
            throw cannot("it is a device or other special file, not a regular file");
        }
    }
    for (const std::filesystem::path& kept : keepOut) {
        if (SameFile(target, info, exists, kept)) {
            throw cannot("it is the client register itself");
        }
    }
    if (kind != FileKind::Register && IsRegisterFileName(target.filename().string())) {
        throw cannot("it is named as a file of a client register");
    }
    if (exists && kind != FileKind::Register && info.st_size > 0) {
        const Result<std::string> head = HeadOf(target);
        if (!head.ok()) {
            throw cannot(head.reason());
        }
        if (const Result<> replaceable =
                MayReplace(kind, head.value(), static_cast<std::uintmax_t>(info.st_size));
            !replaceable.ok()) {
            throw cannot(replaceable.reason());
        }
    }
    struct stat folder {};
    if (stat(FolderOf(target).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        throw cannot("the folder " + FolderOf(target).string() + " does not exist");
    }
}

SafeFileWriter::SafeFileWriter(std::filesystem::path target, FileKind kind,
                               std::vector<std::filesystem::path> keepOut)
    : m_target(std::move(target)), m_kind(kind), m_keepOut(std::move(keepOut)) {
    CheckWriteTarget(m_target, m_kind, m_keepOut);
    std::string pattern =
        (FolderOf(m_target) / ("." + m_target.filename().string() + ".XXXXXX")).string();
    // mkstemp makes the file new (O_EXCL) and the owner's alone (0600).
    m_fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        throw Cannot(SystemReason());
    }
    m_temporary = pattern;
    if (fchmod(m_fd, ModeFor(m_kind)) != 0) {
        Fail(SystemReason());
    }
}

SafeFileWriter::~SafeFileWriter() {
    if (!m_committed) {
        Discard();
    }
}

IoError SafeFileWriter::Cannot(const std::string& why) const {
    return CannotWrite(m_target, m_kind, why);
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
    throw Cannot(why);
}

bool SafeFileWriter::TryWrite(const void* data, std::size_t length) {
    if (!m_failure.empty()) {
        return false;
    }
    if (m_fd < 0) {
        m_failure = "it was already written or abandoned";
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    m_buffer.insert(m_buffer.end(), bytes, bytes + length);
    return m_buffer.size() < kBufferSize || Flush();
}

bool SafeFileWriter::Flush() {
    const char* bytes = m_buffer.data();
    std::size_t length = m_buffer.size();
    while (length > 0) {
        const ssize_t written = write(m_fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_failure = SystemReason();
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    m_buffer.clear();
    return true;
}

void SafeFileWriter::Write(std::string_view bytes) {
    if (!TryWrite(bytes.data(), bytes.size())) {
        Fail(m_failure);
    }
}

void SafeFileWriter::Commit() {
    if (m_committed) {
        return;
    }
    if (m_failure.empty() && m_fd >= 0) {
        Flush();
    }
    if (!m_failure.empty()) {
        Fail(m_failure);
    }
    if (m_fd < 0) {
        Fail("it was already written or abandoned");
    }
    // A full disk may only show at the sync or the close; both are checked. A file system
    // that cannot sync (EINVAL) has nothing to sync.
    if (fsync(m_fd) != 0 && errno != EINVAL) {
        Fail(SystemReason());
    }
    const int fd = std::exchange(m_fd, -1);
    if (close(fd) != 0) {
        Fail(SystemReason());
    }
    // What was put at the target while the file was written is judged again: a register
    // made there meanwhile is not replaced.
    try {
        CheckWriteTarget(m_target, m_kind, m_keepOut);
    } catch (const IoError&) {
        Discard();
        throw;
    }
    // rename() replaces the target itself: a link put there since is replaced, not followed.
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        Fail(SystemReason());
    }
    m_committed = true;
    m_temporary.clear();
    SyncFolder(FolderOf(m_target)); // the rename is durable once the folder is synced
}

void WriteFileSafely(const std::filesystem::path& target, FileKind kind, std::string_view bytes,
                     const std::vector<std::filesystem::path>& keepOut) {
    SafeFileWriter writer(target, kind, keepOut);
    writer.Write(bytes);
    writer.Commit();
}

} // namespace ori9

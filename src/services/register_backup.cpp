#include "services/register_backup.h"

#include "core/io_error.h"
#include "core/message_texts.h"
#include "records/backup_retention.h"
#include "store/register_contents.h"
#include "store/register_opening.h"
#include "store/store_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ori9 {

namespace {

// The most backups one second may hold (a name for each is looked for in turn).
constexpr int kMostInOneSecond = 999;

IoError CannotWrite(const std::filesystem::path& folder, const std::string& why) {
    return IoError(IoError::Kind::Failed, folder.string(),
                   "The backup folder " + folder.string() + " cannot be written: " + why);
}

bool Exists(const std::filesystem::path& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The files a register folder made by a backup may hold: the register and its journal.
bool IsRegisterFolder(const std::filesystem::path& folder) {
    std::error_code error;
    bool holdsRegister = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) {
            return false;
        }
        if (name == kClientStoreFileName) {
            holdsRegister = true;
        } else if (name != std::string(kClientStoreFileName) + "-journal") {
            return false;
        }
    }
    return !error && holdsRegister;
}

void RemoveRegisterFolder(const std::filesystem::path& folder) {
    unlink((folder / (std::string(kClientStoreFileName) + "-journal")).c_str());
    unlink((folder / kClientStoreFileName).c_str());
    rmdir(folder.c_str());
}

// A server register into `target`, a new folder holding the register file `Base`: made
// whole under a temporary name in `folder` and only then given its name.
void CopyIntoNewFolder(ClientRegister& reg, const std::filesystem::path& folder,
                       const std::filesystem::path& target) {
    std::string pattern = (folder / ".ori9-backup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) { // new, and the owner's alone (0700)
        throw CannotWrite(folder, std::strerror(errno));
    }
    struct Remover {
        std::filesystem::path made;
        ~Remover() {
            if (!made.empty()) {
                RemoveRegisterFolder(made);
            }
        }
    } remover{pattern};
    // Every kind of data the register holds, copied in one transaction.
    const RegisterContents contents = ReadContents(reg);
    {
        const auto copy = OpenRegister((remover.made / kClientStoreFileName).string());
        copy->FillEmpty(contents);
        if (copy->Find(ClientFilter::All()).size() != contents.clients.size()) {
            throw CannotWrite(folder, "the copy does not hold every client");
        }
    }
    // Never over another backup of the same name (another desk's, made this second).
    int renamed =
        renameat2(AT_FDCWD, remover.made.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (renamed != 0 && errno == EINVAL && !Exists(target)) {
        renamed = rename(remover.made.c_str(), target.c_str()); // a stick that lacks the flag
    }
    if (renamed != 0) {
        throw CannotWrite(folder, std::strerror(errno));
    }
    remover.made.clear();
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // the new name is kept once the folder is synced
        close(fd);
    }
}

} // namespace

BackupMade BackupRegister(ClientRegister& reg, const std::filesystem::path& folder,
                          BackupStamp stamp) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        throw IoError(IoError::Kind::Missing, folder.string(),
                      messages::kBackupFolderMissing + folder.string() +
                          messages::kBackupFolderMissingEnd);
    }
    std::filesystem::path target = folder / BackupName(stamp);
    while (Exists(target)) {
        if (++stamp.sequence > kMostInOneSecond) {
            throw CannotWrite(folder, "it holds too many backups of this second");
        }
        target = folder / BackupName(stamp);
    }
    if (WholeFileCopy* file = reg.FileCopy()) {
        file->BackupTo(target);
    } else {
        CopyIntoNewFolder(reg, folder, target);
    }
    return {target, PruneBackups(folder, stamp.date)};
}

std::size_t PruneBackups(const std::filesystem::path& folder, const Date& today) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    if (error) {
        return 0;
    }
    std::size_t removed = 0;
    for (const std::string& name : BackupsToDelete(names, today)) {
        const std::filesystem::path path = folder / name;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) {
            continue;
        }
        if (S_ISREG(info.st_mode)) {
            removed += unlink(path.c_str()) == 0 ? 1 : 0;
        } else if (S_ISDIR(info.st_mode) && IsRegisterFolder(path)) {
            RemoveRegisterFolder(path);
            removed += Exists(path) ? 0 : 1;
        }
    }
    return removed;
}

} // namespace ori9

#include "store/store_files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace ori9 {

std::filesystem::path UserDataFolderFromEnvironment() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/') {
        return std::filesystem::path(dataHome) / "ORI-9 Numerology";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" /
           "ORI-9 Numerology";
}

bool MakePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            return false;
        }
    }
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

bool IsWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    MakePrivateFolders(folder);
    if (!std::filesystem::is_directory(folder, error)) {
        return false;
    }
    // A real write answers for permissions, read-only mounts and ACLs alike.
    const std::filesystem::path probe =
        folder / (".write-test-" + std::to_string(static_cast<long>(getpid())));
    const bool written = static_cast<bool>(std::ofstream(probe));
    std::filesystem::remove(probe, error);
    return written;
}

bool ClientStoreMayLiveIn(const std::filesystem::path& programDataFolder) {
    for (const std::filesystem::path& part : programDataFolder.lexically_normal()) {
        if (part == "share") {
            return false;
        }
    }
    return IsWritableFolder(programDataFolder);
}

} // namespace ori9

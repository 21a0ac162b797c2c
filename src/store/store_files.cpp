/*
 * Decides where the client and baby stores live and makes their folders. LocateStoreFolders
 * gathers facts about the environment and the filesystem, then leaves the choice to
 * ChooseStoreFolders. The other functions make owner-only folders and test a folder for writing by
 * creating a real file in it.
 */
#include "store/store_files.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace ori9 {

StoreFolders LocateStoreFolders(const std::filesystem::path& programDataFolder,
                                const std::optional<std::filesystem::path>& givenFolder) {
    StoreFolderFacts facts;
    facts.givenFolder = givenFolder;
    facts.programData = programDataFolder;
    // When a folder is given, the per-user folder and the other facts are not looked up and keep
    // their defaults.
    if (!givenFolder) {
        facts.userData = UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        facts.programFolderTakesClients = ClientStoreMayLiveIn(programDataFolder);
        std::error_code error;
        facts.userStoreExists =
            std::filesystem::exists(facts.userData / kClientStoreFileName, error);
    }
    return ChooseStoreFolders(facts);
}

bool MakePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    // The path is walked one component at a time, starting with the root for an absolute path, so
    // that every missing parent is made with mode 0700.
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            return false;
        }
    }
    // EEXIST is ignored for any kind of entry, so a plain file in the way is caught only by this
    // final check.
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

bool IsWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The result is not used. Whether the folder exists is checked separately just below.
    MakePrivateFolders(folder);
    if (!std::filesystem::is_directory(folder, error)) {
        return false;
    }
    // A real file answers for permissions, read-only mounts and ACLs alike: made anew under
    // a name of its own (never over another file), then removed.
    std::string probe = (folder / ".write-test-XXXXXX").string();
    // mkstemp replaces the XXXXXX with a unique suffix and creates the file exclusively, so the
    // probe never opens an existing file.
    const int made = mkstemp(probe.data());
    if (made < 0) {
        return false;
    }
    close(made);
    std::filesystem::remove(probe, error);
    return true;
}

bool ClientStoreMayLiveIn(const std::filesystem::path& programDataFolder) {
    // For example, /usr/share/ori9/Data has a "share" component and returns false before any
    // folder is made. Any path that passes is made when missing, through IsWritableFolder.
    for (const std::filesystem::path& part : programDataFolder.lexically_normal()) {
        if (part == "share") {
            return false;
        }
    }
    return IsWritableFolder(programDataFolder);
}

} // namespace ori9

#include "records/store_location.h"

namespace ori9 {

ClientStoreFolder ChooseClientStoreFolder(const std::filesystem::path& programDataFolder,
                                          const std::filesystem::path& userDataFolder,
                                          bool programFolderWritable, bool userStoreExists) {
    if (programFolderWritable) {
        return {programDataFolder, false};
    }
    return {userDataFolder, !userStoreExists};
}

std::string UserStoreFolderMessage(const std::filesystem::path& folder) {
    return "The program's folder cannot be written to, so the client records are kept in " +
           folder.string();
}

} // namespace ori9

#pragma once

#include <filesystem>
#include <string>

namespace ori9 {

// Where the client store lives, and whether the operator should be told so.
struct ClientStoreFolder {
    std::filesystem::path folder;
    bool tellUser = false;
};

// The client store lives in the program's Data folder; an installed copy whose folder
// cannot be written keeps it in the per-user data folder instead. The operator is told
// once: when the per-user store does not exist yet.
ClientStoreFolder ChooseClientStoreFolder(const std::filesystem::path& programDataFolder,
                                          const std::filesystem::path& userDataFolder,
                                          bool programFolderWritable, bool userStoreExists);

// What the operator is told when the per-user folder is used.
std::string UserStoreFolderMessage(const std::filesystem::path& folder);

} // namespace ori9

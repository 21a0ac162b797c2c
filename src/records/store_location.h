#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ori9 {

// What the choice of the store folders rests on. LocateStoreFolders (store/store_files.h)
// gathers it from the environment and the file system; the rule below only decides.
struct StoreFolderFacts {
    std::optional<std::filesystem::path> givenFolder; // ori9-cli --store DIR
    std::filesystem::path programData;                // the Data folder of the program
    std::filesystem::path userData;                   // the per-user folder (UserDataFolder)
    bool programFolderTakesClients = false;           // see ClientStoreMayLiveIn
    bool userStoreExists = false;                     // a client store in userData already
};

// Where the two stores live, for the program and ori9-cli alike.
struct StoreFolders {
    std::filesystem::path clients; // the folder of the client store
    std::filesystem::path babies;  // the folder of the baby-name store
    bool given = false;            // chosen with --store: it must exist, nothing is made
    bool tellUser = false;         // say where the client store is (UserStoreFolderMessage)
};

// A folder given with --store holds both stores. Otherwise the baby-name store is in the
// program's Data folder, and so is the client store when that folder may hold it; an
// installed copy, or one whose folder cannot be written, keeps the client store in the
// per-user folder instead. The operator is told once: when the per-user store does not
// exist yet.
StoreFolders ChooseStoreFolders(const StoreFolderFacts& facts);

// The per-user folder of the program's data, from the values of XDG_DATA_HOME and HOME
// (null when unset): $XDG_DATA_HOME/ORI-9 Numerology when that is an absolute path, else
// $HOME/.local/share/ORI-9 Numerology (the current folder standing in for a missing HOME).
std::filesystem::path UserDataFolder(const char* xdgDataHome, const char* home);

// What the operator is told when the per-user folder is used.
std::string UserStoreFolderMessage(const std::filesystem::path& folder);

} // namespace ori9

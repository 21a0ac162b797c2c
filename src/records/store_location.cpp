#include "records/store_location.h"

namespace ori9 {

StoreFolders ChooseStoreFolders(const StoreFolderFacts& facts) {
    if (facts.givenFolder) {
        return {*facts.givenFolder, *facts.givenFolder, true, false};
    }
    if (facts.programFolderTakesClients) {
        return {facts.programData, facts.programData, false, false};
    }
    return {facts.userData, facts.programData, false, !facts.userStoreExists};
}

std::filesystem::path UserDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && *xdgDataHome == '/') {
        return std::filesystem::path(xdgDataHome) / "ORI-9 Numerology";
    }
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" /
           "ORI-9 Numerology";
}

std::string UserStoreFolderMessage(const std::filesystem::path& folder) {
    return "The program's folder cannot be written to, so the client records are kept in " +
           folder.string();
}

} // namespace ori9

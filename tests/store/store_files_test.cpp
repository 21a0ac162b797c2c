#include "store/store_files.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ori9 {
namespace {

TEST(ClientStoreFolder, ABuiltCopyKeepsClientsBesideItAndAnInstalledOnePerUser) {
    const TempFolder root;
    EXPECT_TRUE(ClientStoreMayLiveIn(root.path() / "build" / "bin" / "Data"));
    // Writable, but the Data folder of an installed copy: clients go to the user's folder.
    EXPECT_FALSE(ClientStoreMayLiveIn(root.path() / "share" / "ori9-numerology" / "Data"));
}

// The program and ori9-cli both ask LocateStoreFolders; it reads XDG_DATA_HOME for an
// installed copy and takes --store as it is.
TEST(LocateStoreFolders, AnInstalledCopyUsesTheUserFolderOfTheEnvironment) {
    const TempFolder root;
    const std::filesystem::path installed = root.path() / "share" / "ori9-numerology" / "Data";
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string kept = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", (root.path() / "xdg").c_str(), 1);
    const StoreFolders folders = LocateStoreFolders(installed);
    const StoreFolders given = LocateStoreFolders(installed, root.path() / "desk");
    if (saved != nullptr) {
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(folders.clients, root.path() / "xdg" / "ORI-9 Numerology");
    EXPECT_EQ(folders.babies, installed);
    EXPECT_TRUE(folders.tellUser);
    EXPECT_FALSE(folders.given);
    EXPECT_EQ(given.clients, root.path() / "desk");
    EXPECT_EQ(given.babies, root.path() / "desk");
    EXPECT_TRUE(given.given);
}

} // namespace
} // namespace ori9

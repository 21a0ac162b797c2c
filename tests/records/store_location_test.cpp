/*
 * Checks two path choices. ChooseStoreFolders picks where the client and baby stores live from a
 * --store option, the program folder, the user folder, whether the program folder takes writes and
 * whether a user store already exists, and says whether the user must be told. UserDataFolder
 * builds the per-user folder from XDG_DATA_HOME and HOME values passed in as C strings, with null
 * standing for an unset variable.
 */
#include "records/store_location.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(StoreLocation, TheOptionThenTheProgramFolderThenTheUserFolderHoldTheStores) {
    const std::filesystem::path program = "/opt/ori9/Data";
    const std::filesystem::path user = "/home/u/.local/share/ORI-9 Numerology";
    const std::filesystem::path given = "/srv/desk";
    // Each case gives the two inputs that vary and the four results expected; the program and user
    // folders stay fixed for all cases.
    struct Case {
        const char* what;
        std::optional<std::filesystem::path> given;
        bool programTakesClients;
        bool userStoreExists;
        std::filesystem::path clients;
        std::filesystem::path babies;
        bool isGiven;
        bool tell;
    };
    // Only the installed copy that cannot write its program folder splits the stores: clients go
    // to the user folder and babies stay in the program folder. It asks to tell the user only when
    // no user store exists yet.
    const Case cases[] = {
        {"--store holds both", given, true, true, given, given, true, false},
        {"--store, even for an installed copy", given, false, false, given, given, true, false},
        {"a writable program folder", {}, true, false, program, program, false, false},
        {"a writable program folder, a user store too",
         {},
         true,
         true,
         program,
         program,
         false,
         false},
        {"an installed copy, first run", {}, false, false, user, program, false, true},
        {"an installed copy, later runs", {}, false, true, user, program, false, false},
    };
    for (const Case& c : cases) {
        // The braces fill the input aggregate in order: option, program folder, user folder,
        // whether the program folder takes clients, and whether a user store exists.
        const StoreFolders folders =
            ChooseStoreFolders({c.given, program, user, c.programTakesClients, c.userStoreExists});
        EXPECT_EQ(folders.clients, c.clients) << c.what;
        EXPECT_EQ(folders.babies, c.babies) << c.what;
        EXPECT_EQ(folders.given, c.isGiven) << c.what;
        EXPECT_EQ(folders.tellUser, c.tell) << c.what;
    }
    // The message shown on that first run must name the user folder's path.
    EXPECT_NE(UserStoreFolderMessage(user).find(user.string()), std::string::npos);
}

// Only an absolute, non-empty XDG_DATA_HOME is used as is. Otherwise HOME plus ".local/share" is
// used, and with HOME unset too the folder falls back to one relative to ".".
TEST(StoreLocation, TheUserFolderFollowsXdgDataHomeThenHome) {
    const struct {
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path folder;
    } cases[] = {
        {"/data/u", "/home/u", "/data/u/ORI-9 Numerology"},
        {"relative/data", "/home/u", "/home/u/.local/share/ORI-9 Numerology"},
        {"", "/home/u", "/home/u/.local/share/ORI-9 Numerology"},
        {nullptr, "/home/u", "/home/u/.local/share/ORI-9 Numerology"},
        {nullptr, nullptr, "./.local/share/ORI-9 Numerology"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserDataFolder(c.xdgDataHome, c.home), c.folder)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

} // namespace
} // namespace ori9

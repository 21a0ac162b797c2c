#include "records/store_location.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(StoreLocation, AnUnwritableProgramFolderMovesTheClientStoreToTheUserFolderAndSaysSoOnce) {
    const std::filesystem::path program = "/opt/ori9/Data";
    const std::filesystem::path user = "/home/u/.local/share/ORI-9 Numerology";
    struct Case {
        bool writable;
        bool userStoreExists;
        std::filesystem::path folder;
        bool tell;
    };
    for (const Case& c : {Case{true, false, program, false}, Case{true, true, program, false},
                          Case{false, false, user, true}, Case{false, true, user, false}}) {
        const ClientStoreFolder choice =
            ChooseClientStoreFolder(program, user, c.writable, c.userStoreExists);
        EXPECT_EQ(choice.folder, c.folder);
        EXPECT_EQ(choice.tellUser, c.tell);
    }
    EXPECT_NE(UserStoreFolderMessage(user).find(user.string()), std::string::npos);
}

} // namespace
} // namespace ori9

#include "store/store_files.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(ClientStoreFolder, ABuiltCopyKeepsClientsBesideItAndAnInstalledOnePerUser) {
    const TempFolder root;
    EXPECT_TRUE(ClientStoreMayLiveIn(root.path() / "build" / "bin" / "Data"));
    // Writable, but the Data folder of an installed copy: clients go to the user's folder.
    EXPECT_FALSE(ClientStoreMayLiveIn(root.path() / "share" / "ori9-numerology" / "Data"));
}

} // namespace
} // namespace ori9

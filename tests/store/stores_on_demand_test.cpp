// The stores opened on a thread of their own: the first Get() hands over what was opened
// there (or opens them itself when the opening has not started), a failed opening reads as
// shut stores with its reason, and stores never asked for are still closed properly.
#include "store/store_files.h"
#include "store/stores.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace ori9 {
namespace {

TEST(StoresOnDemand, HandsOverTheStoresOpenedOnTheirOwnThread) {
    TempFolder folder;
    std::thread::id openedOn;
    StoresOnDemand stores([&] {
        openedOn = std::this_thread::get_id();
        return OpenStores(folder.path(), std::filesystem::path(ORI9_BIN_DIR) / "Data");
    });
    stores.StartOpening();
    Stores& open = stores.Get();
    EXPECT_NE(openedOn, std::this_thread::get_id());
    ASSERT_TRUE(open.clients);
    ASSERT_TRUE(open.babies);
    // Used from the asking thread from now on: a write reads back, and a second Get() gives
    // the same stores.
    Letterhead letterhead = open.clients->Read();
    letterhead.header = "SHRI GANESH NUMEROLOGY";
    open.clients->WriteLetterhead(letterhead);
    EXPECT_EQ(stores.Get().letterhead().Read().header, "SHRI GANESH NUMEROLOGY");
    EXPECT_EQ(&stores.Get(), &open);
}

TEST(StoresOnDemand, AnOpeningThatThrowsLeavesTheStoresShutWithItsReason) {
    StoresOnDemand stores([]() -> Stores { throw std::runtime_error("The disk went away"); });
    stores.StartOpening();
    const Stores& shut = stores.Get();
    EXPECT_FALSE(shut.clients);
    EXPECT_FALSE(shut.babies);
    ASSERT_EQ(shut.problems.size(), 1u);
    EXPECT_EQ(shut.problems[0], "The disk went away");
    EXPECT_EQ(shut.letterhead().Read(), Letterhead{});
}

TEST(StoresOnDemand, AskedForBeforeTheOpeningStartedTheyOpenOnTheAskingThread) {
    TempFolder folder;
    std::thread::id openedOn;
    StoresOnDemand stores([&] {
        openedOn = std::this_thread::get_id();
        return OpenStores(folder.path(), folder.path());
    });
    EXPECT_TRUE(stores.Get().clients);
    EXPECT_EQ(openedOn, std::this_thread::get_id());
    stores.StartOpening(); // too late: nothing is opened twice
    EXPECT_TRUE(stores.Get().clients);
}

TEST(StoresOnDemand, StoresNeverAskedForAreClosedBeforeTheirFolderGoes) {
    TempFolder folder;
    {
        StoresOnDemand stores([&] {
            return OpenStores(folder.path(), std::filesystem::path(ORI9_BIN_DIR) / "Data");
        });
        stores.StartOpening();
    }
    // The opening finished before the holder went: the new store is whole and opens again.
    EXPECT_TRUE(OpenStores(folder.path(), folder.path()).clients);
}

} // namespace
} // namespace ori9

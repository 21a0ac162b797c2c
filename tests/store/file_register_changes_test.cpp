#include "store/client_store.h"
#include "store/store_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ori9 {
namespace {

using namespace std::chrono_literals;

ClientRecord Record(const char* name) {
    return {0, name, Date{5, 8, 1975}, Date{1, 1, 2020}, "12 MG ROAD", "", "JAIPUR"};
}

// The watch notices what every connection commits, this desk's own included, and nothing
// else.
TEST(FileRegisterChanges, TheWatchNoticesCommitsOfEveryConnection) {
    TempFolder folder;
    const auto file = folder.path() / kClientStoreFileName;
    ClientStore mine(file);
    const auto watch = mine.WatchChanges();
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(watch->WaitForChange(150ms));

    ClientStore otherDesk(file, RegisterOpening::ExistingOnly);
    otherDesk.AppendWithNextNumber(Record("SITA"));
    EXPECT_TRUE(watch->WaitForChange(3s));
    EXPECT_FALSE(watch->WaitForChange(150ms)); // told once

    mine.AppendWithNextNumber(Record("RAM"));
    EXPECT_TRUE(watch->WaitForChange(3s));
    otherDesk.Read(); // reading changes nothing
    EXPECT_FALSE(watch->WaitForChange(150ms));
}

} // namespace
} // namespace ori9

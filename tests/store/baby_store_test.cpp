#include "babynames/baby_name_finder.h"
#include "store/baby_store.h"
#include "store/store_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace ori9 {
namespace {

const std::filesystem::path kShippedBaby = std::filesystem::path(ORI9_BIN_DIR) / "Data" / "Baby";

TEST(BabyStore, TheBuiltStoreDeliversEveryNameOfTheListsInNameOrder) {
    BabyStore store(kShippedBaby);
    for (const auto& [list, file] :
         {std::pair{BabyList::Boys, kBoysNamesFile}, std::pair{BabyList::Girls, kGirlsNamesFile}}) {
        std::ifstream in(std::filesystem::path(ORI9_SOURCE_DATA) / kBabyNamesFolder / file,
                         std::ios::binary);
        const std::string csv{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto source = ParseBabyNames(csv);
        ASSERT_TRUE(source.ok()) << source.reason();
        const auto names = store.Names(list);
        ASSERT_EQ(names.size(), source.value().size()) << file;
        EXPECT_TRUE(
            std::is_sorted(names.begin(), names.end(),
                           [](const BabyName& a, const BabyName& b) { return a.NameE < b.NameE; }));
        for (const BabyName& name : names) {
            EXPECT_GE(name.num, 1);
            EXPECT_LE(name.num, 9);
        }
    }
}

TEST(BabyStore, FindsTheNamesOfAGroupAndNumberFromTheStore) {
    TempFolder folder;
    const auto file = folder / kBabyStoreFileName;
    BabyStore::Build(file,
                     {{"Zubin", "Z", "Z", 3},
                      {"Aarav", "Peaceful", "A", 3},
                      {"Abhay", "Fearless", "A", 2},
                      {"Amar", "Immortal", "A", 9}},
                     {{"Asha", "Hope", "A", 3}});
    BabyStore store(file);
    const auto found = FindBabyNames(store.Names(BabyListForGender("Male")), 3, "A");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].NameE, "Aarav");
    EXPECT_EQ(found[1].NameE, "Amar");
    EXPECT_EQ(store.Names(BabyList::Girls).size(), 1u);
}

TEST(BabyStore, AMissingOrForeignFileIsReportedWithItsName) {
    TempFolder folder;
    try {
        BabyStore store(folder / kBabyStoreFileName);
        FAIL();
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::Missing);
        EXPECT_NE(std::string(error.what()).find("Baby"), std::string::npos);
    }
    // The client store's file under the baby store's name: the password does not fit.
    std::filesystem::copy_file(kShippedBaby, folder / "Base");
    try {
        Database::Open(folder / "Base", kClientStoreKey, Database::Mode::ReadOnly);
        FAIL();
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::WrongKey);
    }
}

} // namespace
} // namespace ori9

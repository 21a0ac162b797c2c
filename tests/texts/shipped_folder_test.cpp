#include "support/temp_folder.h"
#include "texts/data_folder.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

namespace fs = std::filesystem;

// A program at <root>/bin/ori9, with the data folders that the case makes.
TEST(ShippedFolder, BesideTheProgramFirstThenTheInstalledShareFolder) {
    const struct {
        bool beside;
        bool installed;
        const char* expected; // relative to the root
    } cases[] = {
        {true, false, "bin/data"},
        {true, true, "bin/data"}, // a build folder wins over anything around it
        {false, true, "share/ori9-numerology/data"},
        {false, false, "bin/data"}, // missing everywhere: the message names the usual place
    };
    for (const auto& c : cases) {
        const TempFolder root;
        fs::create_directories(root.path() / "bin");
        if (c.beside) {
            fs::create_directories(root.path() / "bin" / "data");
        }
        if (c.installed) {
            fs::create_directories(root.path() / "share" / "ori9-numerology" / "data");
        }
        EXPECT_EQ(ShippedFolder(root.path() / "bin" / "ori9", kShippedDataName),
                  root.path() / c.expected)
            << c.beside << c.installed;
    }
}

} // namespace
} // namespace ori9

#include "records/register_address.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(RegisterAddress, ServerAddressesAndFolders) {
    struct Case {
        const char* location;
        bool server;
    };
    const Case cases[] = {
        {"postgresql://desk@server/ori9", true}, {"POSTGRES://server", true},
        {"  host=server dbname=ori9", true},     {"service=ori9", true},
        {"/home/desk/ORI-9 Numerology", false},  {"C:\\Data", false},
        {"postgresql-backups", false},           {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsServerAddress(c.location), c.server) << c.location;
    }
}

TEST(RegisterAddress, PasswordsAreTakenOut) {
    struct Case {
        const char* address;
        const char* kept;
    };
    const Case cases[] = {
        {"postgresql://desk:s3cret@server/ori9", "postgresql://desk@server/ori9"},
        {"postgresql://desk:p@ss@server:5433/ori9", "postgresql://desk@server:5433/ori9"},
        {"postgresql://desk@server/ori9", "postgresql://desk@server/ori9"},
        {"postgresql://server/ori9?password=x&sslmode=require",
         "postgresql://server/ori9?sslmode=require"},
        {"postgresql://server/ori9?password=x", "postgresql://server/ori9"},
        {"host=server password='a b' dbname=ori9", "host=server dbname=ori9"},
        {"host=server user=desk", "host=server user=desk"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutPassword(c.address), c.kept) << c.address;
        EXPECT_EQ(HoldsPassword(c.address), std::string(c.address) != c.kept) << c.address;
    }
}

} // namespace
} // namespace ori9

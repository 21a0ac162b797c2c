// ForEachFound hands out the clients one at a time, as they are read, on both registers: the
// same clients in the same order as Find, and a register still in use after a visitor that
// stopped half way by throwing.
#include "store/client_store.h"
#include "store/pg/pg_register.h"
#include "store/store_files.h"
#include "support/pg_cluster.h"
#include "support/stored_clients.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ori9 {
namespace {

// Names and numbers that the filters below split in different ways, in an order of their
// own (neither by name nor by number).
std::vector<ClientRecord> Mixed() {
    // Six name stems are cycled through the records; one holds a percent sign and one is lower
    // case, so the name filters meet both.
    static const char* const kNames[] = {"RAMA", "SITA", "RAJU", "MOHAN", "rani", "RA%JU"};
    std::vector<ClientRecord> records;
    for (int i = 0; i < 300; ++i) {
        // 37 and 300 share no factor, so i*37 mod 300 hits each of 0..299 once. The refs are
        // therefore 1..300, each once but shuffled: i=0 gives 1, i=1 gives 38, i=2 gives 75.
        const long long ref = (i * 37) % 300 + 1;
        // (i*7)%6 equals i%6, so the stems repeat every six records, and the appended index keeps
        // every name distinct.
        records.push_back(Client(ref, std::string(kNames[(i * 7) % 6]) + " " + std::to_string(i),
                                 Date{1 + i % 28, 1 + i % 12, 1950 + i % 50}));
    }
    return records;
}

struct FileRegister {
    TempFolder folder;
    // folder is declared before reg, so it is built first and destroyed last. The store is closed
    // before remove_all deletes its folder.
    std::unique_ptr<ClientRegister> reg =
        std::make_unique<ClientStore>(folder / kClientStoreFileName);
};

struct ServerRegister {
    std::unique_ptr<ClientRegister> reg = std::make_unique<PgRegister>(
        SharedPgCluster().SocketAddress(SharedPgCluster().NewDatabase()));
};

template <class Register> class StreamingTest : public testing::Test {
  protected:
    // Every test starts from a new Register object loaded with the same 300 records.
    void SetUp() override { m_register.reg->AppendAll(Mixed()); }
    ClientRegister& reg() { return *m_register.reg; }
    Register m_register;
};

using Registers = testing::Types<FileRegister, ServerRegister>;
// Each TYPED_TEST below runs once for the file register and once for the server register.
TYPED_TEST_SUITE(StreamingTest, Registers);

TYPED_TEST(StreamingTest, HandsOutWhatFindGivesInStoredOrder) {
    const ClientFilter filters[] = {
        ClientFilter::All(),
        ClientFilter::RefPrefix("1"),
        ClientFilter::RefPrefix("29"),
        ClientFilter::RefPrefix("300"),
        ClientFilter::RefPrefix("7x"),
        ClientFilter::NamePrefix("RA"),
        ClientFilter::NamePrefix("ra%"),
        ClientFilter::NamePrefix("MOHAN 1"),
        ClientFilter::NamePrefix("NOBODY"),
        ClientFilter::BirthMonth(8),
    };
    for (const ClientFilter& filter : filters) {
        std::vector<StoredClient> visited;
        // The visits are gathered first, then Find runs with the same filter; the comparison is
        // element by element, ids included.
        this->reg().ForEachFound(
            filter, [&visited](const StoredClient& client) { visited.push_back(client); });
        const auto found = this->reg().Find(filter);
        EXPECT_EQ(visited, found) << filter.text << filter.month;
        // Strictly rising ids show that the clients come out in stored order.
        for (std::size_t i = 1; i < visited.size(); ++i) {
            EXPECT_LT(visited[i - 1].id, visited[i].id) << filter.text;
        }
    }
    std::vector<long long> refs;
    this->reg().ForEachFound(ClientFilter::RefPrefix("29"), [&refs](const StoredClient& client) {
        refs.push_back(client.record.refNo);
    });
    // Stored order is not ref order, so the refs are sorted before comparing.
    std::sort(refs.begin(), refs.end());
    // Refs span 1..300, so the prefix "29" matches exactly 29 and 290 to 299: eleven refs.
    EXPECT_EQ(refs, (std::vector<long long>{29, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299}));
}

TYPED_TEST(StreamingTest, AVisitorThatStopsLeavesTheRegisterInUse) {
    for (const ClientFilter& filter :
         {ClientFilter::All(), ClientFilter::NamePrefix("RA"), ClientFilter::RefPrefix("1")}) {
        int seen = 0;
        EXPECT_THROW(this->reg().ForEachFound(filter,
                                              [&seen](const StoredClient&) {
                                                  // The visitor throws on the third client. seen
                                                  // staying at 3 shows that no client was handed out
                                                  // after the throw. All and RefPrefix("1") (1, 10–19,
                                                  // 100–199) each match more than three clients.
                                                  if (++seen == 3) {
                                                      throw std::runtime_error("enough");
                                                  }
                                              }),
                     std::runtime_error);
        EXPECT_EQ(seen, 3);
        // The register reads and writes as before.
        EXPECT_EQ(this->reg().Find(ClientFilter::All()).size(), 300u);
        // The extra client is deleted at the end of each pass, so the next pass again finds
        // exactly 300.
        this->reg().Append(Client(999, "AFTER"));
        EXPECT_EQ(Names(this->reg().Find(ClientFilter::NamePrefix("AFTER"))),
                  (std::vector<std::string>{"AFTER"}));
        ASSERT_EQ(this->reg().DeleteByRef(999).size(), 1u);
    }
}

} // namespace
} // namespace ori9

// An import as large as the register builds the search indexes once at its end: the
// register comes out with the same indexes and the same answers, a refused import leaves
// it as it was, and so does a process killed in the middle of one.
#include "store/client_store.h"
#include "store/sqlite_db.h"
#include "store/store_files.h"
#include "support/stored_clients.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ori9 {
namespace {

constexpr int kBatch = 1000;

// Client `i` of an import: names in no order (a scramble of the number), so that every
// batch lands all over the name index; every one starts with S.
ClientRecord Scrambled(int i) {
    static const char* const kParts[] = {"RA", "SI", "MO", "KA", "LA", "PU", "DE", "VI"};
    unsigned n = static_cast<unsigned>(i) * 2654435761u;
    std::string name = "S";
    for (int part = 0; part < 4; ++part) {
        name += kParts[(n >> (3 * part + 7)) % 8];
    }
    return Client(1000 + i, name + " KUMAR");
}

// Batches of Scrambled clients, `batches` of them (or without end when negative), each
// first shown to `seen` with its number.
class ScrambledImport final : public ClientImport {
  public:
    ScrambledImport(int batches, std::function<void(int)> seen = {})
        : m_batches(batches), m_seen(std::move(seen)) {}
    void Begin(std::vector<long long>) override {}
    std::vector<ClientRecord> Next() override {
        if (m_batches >= 0 && m_done == m_batches) {
            return {};
        }
        if (m_seen) {
            m_seen(m_done);
        }
        std::vector<ClientRecord> batch;
        for (int i = 0; i < kBatch; ++i) {
            batch.push_back(Scrambled(m_done * kBatch + i));
        }
        ++m_done;
        return batch;
    }

  private:
    int m_batches;
    int m_done = 0;
    std::function<void(int)> m_seen;
};

// The statements of the client table's indexes, as the file holds them.
std::vector<std::string> IndexStatements(const std::filesystem::path& file) {
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadOnly);
    Statement listed = db.Prepare("SELECT name || ': ' || sql FROM sqlite_master WHERE type = "
                                  "'index' AND tbl_name = 'data' ORDER BY name");
    std::vector<std::string> statements;
    while (listed.Step()) {
        statements.push_back(listed.Text(0));
    }
    return statements;
}

bool UsesIndex(const std::vector<std::string>& plan, const std::string& index) {
    for (const std::string& step : plan) {
        if (step.find(index) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class LargeImport : public testing::Test {
  protected:
    void SetUp() override {
        ClientStore store(m_file);
        store.AppendAll({Client(1, "RAMA DEVI"), Client(2, "SITA RANI"), Client(3, "RAMU")});
        m_indexes = IndexStatements(m_file);
        ASSERT_GE(m_indexes.size(), 2u); // the name and the number at least
        m_before = store.Find(ClientFilter::All());
    }

    TempFolder m_folder;
    std::filesystem::path m_file = m_folder / kClientStoreFileName;
    std::vector<std::string> m_indexes;
    std::vector<StoredClient> m_before;
};

TEST_F(LargeImport, StoresEveryClientWithTheSameIndexesAndAnswers) {
    constexpr int kBatches = 25;
    ClientStore store(m_file);
    ScrambledImport import(kBatches);
    EXPECT_EQ(store.Import(import), static_cast<std::size_t>(kBatches * kBatch));

    EXPECT_EQ(IndexStatements(m_file), m_indexes);
    EXPECT_EQ(store.IntegrityCheck(), "ok");
    EXPECT_TRUE(UsesIndex(store.SearchPlan(ClientFilter::Kind::NamePrefix), "data_name"));
    EXPECT_TRUE(UsesIndex(store.SearchPlan(ClientFilter::Kind::RefPrefix), "data_ref"));
    const auto all = store.Find(ClientFilter::All());
    ASSERT_EQ(all.size(), m_before.size() + kBatches * kBatch);
    EXPECT_EQ(all.back().record, Scrambled(kBatches * kBatch - 1)); // in the order imported

    // Every search, through the rebuilt indexes, against the clients picked out by hand:
    // one that finds nearly every client, some that find a few, a name held before.
    for (const std::string prefix : {"S", "sra", "SRAMO", "SPUPUPU", "RAMU", "SIT"}) {
        std::vector<StoredClient> expected;
        for (const StoredClient& client : all) {
            if (strncasecmp(client.record.name.c_str(), prefix.c_str(), prefix.size()) == 0) {
                expected.push_back(client);
            }
        }
        EXPECT_EQ(store.Find(ClientFilter::NamePrefix(prefix)), expected) << prefix;
        std::vector<StoredClient> visited;
        store.ForEachFound(ClientFilter::NamePrefix(prefix),
                           [&visited](const StoredClient& client) { visited.push_back(client); });
        EXPECT_EQ(visited, expected) << prefix;
        EXPECT_EQ(store.Find(ClientFilter::NamePrefix(prefix), 0, 7),
                  std::vector(expected.begin(),
                              expected.begin() + std::min<std::size_t>(7, expected.size())))
            << prefix;
    }
    EXPECT_EQ(Refs(store.Find(ClientFilter::RefPrefix("13456"))), (std::vector<long long>{13456}));
}

TEST_F(LargeImport, RefusedAfterTheIndexesWereRemovedLeavesTheRegisterAsItWas) {
    ClientStore store(m_file);
    bool indexesRemoved = false;
    ScrambledImport import(-1, [&](int batch) {
        // The search by name needs its index: while the import runs without it, the plan
        // cannot be made.
        try {
            store.SearchPlan(ClientFilter::Kind::NamePrefix);
        } catch (const IoError&) {
            indexesRemoved = true;
        }
        if (batch == 20) {
            throw IoError(IoError::Kind::Failed, m_file, "a bad row");
        }
    });
    EXPECT_THROW(store.Import(import), IoError);
    EXPECT_TRUE(indexesRemoved);

    EXPECT_EQ(IndexStatements(m_file), m_indexes);
    EXPECT_EQ(store.Find(ClientFilter::All()), m_before);
    EXPECT_EQ(Names(store.Find(ClientFilter::NamePrefix("RAM"))),
              (std::vector<std::string>{"RAMA DEVI", "RAMU"}));
    EXPECT_TRUE(UsesIndex(store.SearchPlan(ClientFilter::Kind::NamePrefix), "data_name"));
    // A later import works as ever.
    ScrambledImport again(15);
    EXPECT_EQ(store.Import(again), 15000u);
    EXPECT_EQ(IndexStatements(m_file), m_indexes);
    EXPECT_EQ(store.IntegrityCheck(), "ok");
}

TEST_F(LargeImport, AKilledImportLeavesTheRegisterAsItWasWithItsIndexes) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        try {
            ClientStore store(m_file);
            // Without end: tells the parent once the indexes are gone and clients are
            // being added without them.
            ScrambledImport import(-1, [&](int batch) {
                if (batch == 30 && write(pipeEnds[1], "x", 1) != 1) {
                    _exit(4);
                }
            });
            store.Import(import);
        } catch (...) {
            _exit(3);
        }
        _exit(5);
    }
    close(pipeEnds[1]);
    char signal = 0;
    ASSERT_EQ(read(pipeEnds[0], &signal, 1), 1);
    usleep(50 * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the import stopped by itself, status " << status;

    ClientStore store(m_file);
    EXPECT_EQ(store.IntegrityCheck(), "ok");
    EXPECT_EQ(IndexStatements(m_file), m_indexes);
    EXPECT_EQ(store.Find(ClientFilter::All()), m_before);
    EXPECT_EQ(Names(store.Find(ClientFilter::NamePrefix("SITA"))),
              (std::vector<std::string>{"SITA RANI"}));
}

} // namespace
} // namespace ori9

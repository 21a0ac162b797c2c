// The register on a server that goes away: stopped and started again, a server process
// that hangs in the middle of an import, a database that holds part of a register, a
// letterhead the desk may not read. Each case is told as such, nothing is stored twice or
// half, and the register is used again as soon as the server answers.
#include "store/pg/pg_register.h"
#include "support/pg_cluster.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace ori9 {
namespace {

ClientRecord Named(long long ref, const std::string& name) {
    ClientRecord record;
    record.refNo = ref;
    record.name = name;
    record.dob = {5, 8, 1975};
    record.prdDate = {12, 12, 2026};
    record.add1 = "12 MALL ROAD";
    record.add3 = "AGRA";
    return record;
}

// The kind of the IoError `call` throws (Failed when it throws none, which the test names).
template <class Call> IoError::Kind KindOf(Call call, std::string* message = nullptr) {
    try {
        call();
    } catch (const IoError& error) {
        if (message != nullptr) {
            *message = error.what();
        }
        return error.kind();
    }
    ADD_FAILURE() << "no IoError";
    return IoError::Kind::Failed;
}

TEST(ServerOutage, ARegisterIsUsedAgainOnceItsServerIsBackAndNothingIsStoredTwice) {
    // A server of its own, stopped and started below; it keeps what it confirmed, as an
    // installed server does (the tests' quick settings may lose the last commits).
    PgCluster cluster(PgCluster::Durability::AsInstalled);
    const std::string address = cluster.SocketAddress(cluster.NewDatabase());
    PgRegister reg(address);
    const auto watch = reg.WatchChanges();
    reg.AppendWithNextNumber(Named(0, "RAM"));
    EXPECT_TRUE(watch->WaitForChange(std::chrono::seconds(5)));

    cluster.Stop();
    // Every request while the server is away is told as the server not answering.
    EXPECT_EQ(KindOf([&] { reg.AppendWithNextNumber(Named(0, "SITA")); }),
              IoError::Kind::Unreachable);
    EXPECT_EQ(KindOf([&] { reg.Find(ClientFilter::All()); }), IoError::Kind::Unreachable);
    EXPECT_EQ(KindOf([&] { reg.Reconnect(); }), IoError::Kind::Unreachable);
    EXPECT_EQ(KindOf([&] { watch->WaitForChange(std::chrono::milliseconds(100)); }),
              IoError::Kind::Unreachable);

    cluster.Start();
    // The first request after the server is back is served: the save refused while it was
    // away was not stored, so it is stored once when the operator saves it again.
    const StoredClient sita = reg.AppendWithNextNumber(Named(0, "SITA"));
    EXPECT_EQ(sita.record.refNo, 2);
    std::vector<std::string> names;
    for (const StoredClient& client : reg.Find(ClientFilter::All())) {
        names.push_back(client.record.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"RAM", "SITA"}));
    EXPECT_NO_THROW(reg.Reconnect());
    // The watch listens again and tells of a change: whatever was announced meanwhile.
    bool changed = false;
    for (int wait = 0; wait < 20 && !changed; ++wait) {
        try {
            changed = watch->WaitForChange(std::chrono::milliseconds(500));
        } catch (const IoError&) {
        }
    }
    EXPECT_TRUE(changed);
}

// Lets a stopped server process go on, whatever the test found.
struct Resume {
    int pid;
    ~Resume() { kill(pid, SIGCONT); }
};

TEST(ServerOutage, AServerProcessThatHangsDuringAnImportIsToldAndStoresNothing) {
    PgCluster& cluster = SharedPgCluster();
    PgRegister reg(cluster.SocketAddress(cluster.NewDatabase()));
    reg.AppendWithNextNumber(Named(0, "RAM"));
    const int backend = reg.BackendPid();
    ASSERT_GT(backend, 0);
    const Resume resume{backend};

    // The server process stops (as kill -STOP does) after the import's first batch.
    int batches = 0;
    const ClientBatches next = [&] {
        std::vector<ClientRecord> batch;
        if (++batches == 2) {
            kill(backend, SIGSTOP);
        }
        if (batches <= 3) {
            for (int i = 0; i < 500; ++i) {
                batch.push_back(Named(batches * 1000 + i, "IMPORTED"));
            }
        }
        return batch;
    };
    auto import = std::async(std::launch::async, [&] { return reg.AppendBatches(next); });
    // The import ends by itself once its wait for an answer is over; should it not, the
    // server process is let go on, so that the test ends all the same.
    const auto limit =
        std::chrono::seconds(kPgStatementTimeoutSeconds + kPgAnswerGraceSeconds + 60);
    if (import.wait_for(limit) != std::future_status::ready) {
        kill(backend, SIGCONT);
        ADD_FAILURE() << "the import still waits for the stopped server process";
    }
    std::string message;
    EXPECT_EQ(KindOf([&] { import.get(); }, &message), IoError::Kind::Unreachable);
    EXPECT_NE(message.find("does not answer"), std::string::npos) << message;

    // A new connection, a new server process: the register holds what it held before.
    kill(backend, SIGCONT);
    EXPECT_NO_THROW(reg.Reconnect());
    EXPECT_NE(reg.BackendPid(), backend);
    EXPECT_EQ(reg.Find(ClientFilter::All()).size(), 1u);
}

TEST(ServerOutage, ADatabaseHoldingPartOfARegisterIsToldSoAndLeftAsItWas) {
    PgCluster& cluster = SharedPgCluster();
    const std::string database = cluster.NewDatabase();
    const std::string address = cluster.SocketAddress(database);
    {
        PgRegister made(address);
        made.AppendWithNextNumber(Named(0, "RAM"));
    }
    cluster.AsSuperuser(database, "DROP TABLE ori9_schema");
    for (const auto opening : {RegisterOpening::ExistingOnly, RegisterOpening::CreateWhenMissing}) {
        std::string message;
        EXPECT_EQ(KindOf([&] { PgRegister reg(address, opening); }, &message),
                  IoError::Kind::Damaged);
        EXPECT_NE(message.find("holds the table ori9_clients but not ori9_schema"),
                  std::string::npos)
            << message;
        EXPECT_EQ(message.find("has no tables"), std::string::npos) << message;
    }
    // Nothing was made over it: the client is there, and still no schema table.
    cluster.AsSuperuser(database, "DO $$ BEGIN IF (SELECT count(*) FROM ori9_clients) <> 1 OR "
                                  "to_regclass('ori9_schema') IS NOT NULL THEN RAISE "
                                  "'changed'; END IF; END $$");
}

TEST(ServerOutage, ALetterheadTheDeskMayNotReadIsToldNotReadAsEmpty) {
    PgCluster& cluster = SharedPgCluster();
    const std::string database = cluster.NewDatabase();
    PgRegister reg(cluster.SocketAddress(database));
    reg.WriteLetterhead({"SHRI GANESH NUMEROLOGY", "12 MALL ROAD", "", "", "", ""});
    cluster.AsSuperuser(database,
                        std::string("REVOKE ALL ON ori9_letterhead FROM ") + PgCluster::kDeskRole);
    std::string message;
    EXPECT_EQ(KindOf([&] { reg.Read(); }, &message), IoError::Kind::Failed);
    EXPECT_NE(message.find("The letterhead cannot be read"), std::string::npos) << message;
    EXPECT_NE(message.find("permission denied"), std::string::npos) << message;
}

} // namespace
} // namespace ori9

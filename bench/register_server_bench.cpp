// A name search on a register of 100,000 clients: the register file (SQLCipher) beside the
// register on a local PostgreSQL server (a throw-away one, started for the run), with the
// same clients and the same searches through ClientRegister::Find, and as the operator
// waits for them in the client list.
#include "bench_clients.h"
#include "store/pg/pg_register.h"
#include "support/pg_cluster.h"

#ifdef ORI9_BENCH_GRID
#include "records/ui/client_search_list.h"
#include "services/messages.h"
#include "services/register_worker.h"

#include <QApplication>
#include <QLineEdit>
#endif

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ori9 {
namespace {

constexpr int kScreenful = 30;

// The server register with the same clients as the shared register file, filled once for
// the whole run and removed at exit.
struct BenchServer {
    std::unique_ptr<PgCluster> cluster;
    std::unique_ptr<PgRegister> server;

    BenchServer() {
        // As a practice's server is set up: the tests' quicker settings also keep a fresh
        // import from being marked as seen at once (a commit not yet on disk cannot be).
        cluster = std::make_unique<PgCluster>(PgCluster::Durability::AsInstalled);
        server = std::make_unique<PgRegister>(cluster->SocketAddress(cluster->NewDatabase()));
        server->AppendAll(SyllableClients(kBenchClients));
        cluster->AsSuperuser("postgres", "CHECKPOINT");
    }
    ~BenchServer() {
        server.reset();
        cluster.reset();
    }
};

BenchServer& Server() {
    static BenchServer shared;
    return shared;
}

ClientRegister& Backend(const benchmark::State& state) {
    return state.range(0) == 0 ? static_cast<ClientRegister&>(*SharedRegisterFile().store)
                               : static_cast<ClientRegister&>(*Server().server);
}

// Arg 0: the register file; 1: the server. "RA": about one name in sixteen; "RAMO": one
// in 256; "BEBEBE": a rare name. A screenful is what the client list shows first.
void BM_RegisterNameSearchScreenful(benchmark::State& state) {
    ClientRegister& reg = Backend(state);
    state.SetLabel(state.range(0) == 0 ? "file" : "server");
    for (auto _ : state) {
        benchmark::DoNotOptimize(reg.Find(ClientFilter::NamePrefix("RA"), 0, kScreenful));
    }
}
BENCHMARK(BM_RegisterNameSearchScreenful)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RegisterNameSearchRareScreenful(benchmark::State& state) {
    ClientRegister& reg = Backend(state);
    state.SetLabel(state.range(0) == 0 ? "file" : "server");
    for (auto _ : state) {
        benchmark::DoNotOptimize(reg.Find(ClientFilter::NamePrefix("BEBEBE"), 0, kScreenful));
    }
}
BENCHMARK(BM_RegisterNameSearchRareScreenful)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RegisterNameSearchRare(benchmark::State& state) {
    ClientRegister& reg = Backend(state);
    state.SetLabel(state.range(0) == 0 ? "file" : "server");
    for (auto _ : state) {
        benchmark::DoNotOptimize(reg.Find(ClientFilter::NamePrefix("BEBEBE")));
    }
}
BENCHMARK(BM_RegisterNameSearchRare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RegisterNameSearchEveryMatch(benchmark::State& state) {
    ClientRegister& reg = Backend(state);
    state.SetLabel(state.range(0) == 0 ? "file" : "server");
    for (auto _ : state) {
        benchmark::DoNotOptimize(reg.Find(ClientFilter::NamePrefix("RAMO")));
    }
}
BENCHMARK(BM_RegisterNameSearchEveryMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#ifdef ORI9_BENCH_GRID
class NoMessages final : public Messages {
  public:
    void Inform(const QString& text, const QString&) override {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        std::abort();
    }
    Answer RetryCancel(const QString&, const QString&) override { return Answer::Cancel; }
    Answer YesNo(const QString&, const QString&) override { return Answer::No; }
    Answer ExitQuestion() override { return Answer::No; }
};

QApplication& Screens() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication application(argc, argv);
    return application;
}

// What the operator waits for: from a name typed into the client list until the list has
// its first clients drawn, the search made on the register worker's thread as in the
// program. Between two searches the box is emptied (not timed).
void BM_RegisterNameSearchOnScreen(benchmark::State& state) {
    Screens();
    ClientRegister& reg = Backend(state);
    state.SetLabel(state.range(0) == 0 ? "file" : "server");
    RegisterWorker worker(
        {[&reg]() -> ClientRegister* { return &reg; }, [] { return std::string(); }});
    NoMessages messages;
    ClientSearchList list(worker, messages, "Registration No.", "Name");
    list.show();
    auto* name = list.findChild<QLineEdit*>(QStringLiteral("Text2"));
    bool settled = false;
    QObject::connect(&list, &ClientSearchList::settled, [&settled] { settled = true; });
    const auto show = [&](const QString& text) {
        settled = false;
        name->setText(text);
        while (!settled) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        list.repaint();
    };
    const QString typed = state.range(1) == 0 ? QStringLiteral("RA") : QStringLiteral("BEBEBE");
    for (auto _ : state) {
        state.PauseTiming();
        show(QString());
        state.ResumeTiming();
        show(typed);
    }
}
BENCHMARK(BM_RegisterNameSearchOnScreen)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
#endif

// The floor under every server search: one round trip to the server with nothing to do.
void BM_RegisterServerRoundTrip(benchmark::State& state) {
    PgConnection connection(PgAddress(Server().cluster->SocketAddress("postgres")));
    connection.Prepare("nothing", "SELECT 1", 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(connection.Run("nothing", {}));
    }
}
BENCHMARK(BM_RegisterServerRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ori9

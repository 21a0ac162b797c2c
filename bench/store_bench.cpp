// The client grid over a register of 100,000 clients: a name-prefix search that fills
// the first screenful of the grid model, beside the bare SQL query on the same store.
#include "bench_clients.h"

#ifdef ORI9_BENCH_GRID
#include "records/ui/client_table_model.h"
#include "services/register_worker.h"
#endif

#include <benchmark/benchmark.h>

namespace ori9 {
namespace {

constexpr int kScreenful = 30;

// The same register file opened bare, for the query without the store around it.
Database& RawFile() {
    static Database raw =
        Database::Open(SharedRegisterFile().file(), kClientStoreKey, Database::Mode::ReadOnly);
    return raw;
}

// "RA": about one name in sixteen; "BEBEBE": a rare name, the whole register is read.
const char* PrefixOf(const benchmark::State& state) {
    return state.range(0) == 0 ? "RA" : "BEBEBE";
}

void BM_BareNamePrefixQuery(benchmark::State& state) {
    Database& db = RawFile();
    Statement query = db.Prepare("SELECT id, REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, ADD3 "
                                 "FROM data WHERE M_NAME LIKE ?1 ESCAPE '\\' AND id > 0 "
                                 "ORDER BY id LIMIT ?2");
    const std::string pattern = std::string(PrefixOf(state)) + "%";
    for (auto _ : state) {
        query.Reset().Bind(1, pattern).Bind(2, static_cast<long long>(kScreenful));
        int rows = 0;
        while (query.Step()) {
            for (int column = 1; column < 8; ++column) {
                benchmark::DoNotOptimize(query.Text(column));
            }
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_BareNamePrefixQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#ifdef ORI9_BENCH_GRID
void BM_GridModelFirstScreenful(benchmark::State& state) {
    // Inline: the grid's own cost, without a thread hand-over per page.
    ClientStore& store = *SharedRegisterFile().store;
    RegisterWorker worker(
        {[&store]() -> ClientRegister* { return &store; }, [] { return std::string(); }},
        RegisterWorker::Threading::Inline);
    ClientTableModel model(worker);
    const ClientFilter filter = ClientFilter::NamePrefix(PrefixOf(state));
    for (auto _ : state) {
        model.setFilter(filter);
        while (model.rowCount() < kScreenful && model.canFetchMore({})) {
            model.fetchMore({});
        }
        const int rows = std::min(model.rowCount(), kScreenful);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                benchmark::DoNotOptimize(model.index(row, column).data());
            }
        }
    }
}
BENCHMARK(BM_GridModelFirstScreenful)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
} // namespace ori9

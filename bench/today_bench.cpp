// The Today window's list on a register file of 100,000 clients with 300,000 consultations:
// opening the register alone, and opening it and reading who is due (birthdays in the next
// 7 days, follow-ups, fees owed), paired in the same run. The goal: the second within 1.3
// times the first.
#include "bench_clients.h"

#include "store/register_contents.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace ori9 {
namespace {

constexpr int kConsultationsPerClient = 3;
const Date kToday{14, 12, 2026};

// Three consultations a client over the last two years: one in ten not paid in full, one in
// five with a follow-up in the year around today.
RegisterContents BusyPractice() {
    RegisterContents contents;
    contents.clients = SyllableClients(kBenchClients);
    contents.consultations.reserve(static_cast<std::size_t>(kBenchClients) *
                                   kConsultationsPerClient);
    long long n = 0;
    for (long long client = 0; client < kBenchClients; ++client) {
        for (int visit = 0; visit < kConsultationsPerClient; ++visit, ++n) {
            Consultation consultation;
            consultation.clientId = client;
            consultation.date = AddDays(kToday, -(n * 7919 % 730));
            consultation.note = "Asked about work and health; advised the spelling and a stone";
            consultation.fee = 150000;
            consultation.paid = n % 10 == 0 ? 50000 : 150000;
            if (n % 5 == 0) {
                consultation.followUp = AddDays(kToday, n * 104729 % 365 - 182);
            }
            contents.consultations.push_back(consultation);
        }
    }
    return contents;
}

struct BusyRegisterFile {
    std::filesystem::path folder;

    BusyRegisterFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ori9-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        ClientStore store(file());
        store.FillEmpty(BusyPractice());
    }
    ~BusyRegisterFile() {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    std::filesystem::path file() const { return folder / kClientStoreFileName; }
};

BusyRegisterFile& BusyRegister() {
    static BusyRegisterFile shared;
    return shared;
}

void BM_OpenRegister(benchmark::State& state) {
    const std::filesystem::path file = BusyRegister().file();
    for (auto _ : state) {
        ClientStore store(file, RegisterOpening::ExistingOnly);
        benchmark::DoNotOptimize(store.file());
    }
}
BENCHMARK(BM_OpenRegister)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenRegisterAndListToday(benchmark::State& state) {
    const std::filesystem::path file = BusyRegister().file();
    std::size_t due = 0;
    for (auto _ : state) {
        ClientStore store(file, RegisterOpening::ExistingOnly);
        const DueList list = store.Due(kToday, AddDays(kToday, 7));
        due = list.birthdays.size() + list.followUps.size() + list.unpaid.size();
        benchmark::DoNotOptimize(due);
    }
    state.counters["due"] = static_cast<double>(due);
}
BENCHMARK(BM_OpenRegisterAndListToday)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ori9

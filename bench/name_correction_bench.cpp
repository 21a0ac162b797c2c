// Speed of the name-correction search: a three-word name must be answered well within a
// few hundred milliseconds, also when the list is long enough to need three changes.
#include "core/name_correction.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SuggestNamesThreeWords(benchmark::State& state) {
    const auto limit = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ori9::SuggestNames("SUNITA DEVI SHARMA", 3, limit));
    }
}
BENCHMARK(BM_SuggestNamesThreeWords)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// Birth number 1 finds only 1, 4 and 8 favourable: the fewest spellings qualify.
void BM_SuggestNamesThreeWordsFewFavourable(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ori9::SuggestNames("MOHAN LAL GUPTA", 1, ori9::kMaxCandidateLimit));
    }
}
BENCHMARK(BM_SuggestNamesThreeWordsFewFavourable)->Unit(benchmark::kMillisecond);

} // namespace

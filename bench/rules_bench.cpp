// Speed of the rules the screens lean on most.
#include "core/name_number.h"
#include "daily/day_class.h"
#include "reports/schedule.h"
#include "texts/data_folder.h"
#include "texts/section_reader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// About 1 MB of sections: 2000 keys, 40 lines each, the wanted key near the end too.
std::string MakeSectionedFile() {
    std::string content;
    const std::string line(24, 'x');
    for (int section = 0; section < 2000; ++section) {
        // Each section opens and closes with the same key line, "K0E" to "K1999E", so the key
        // searched for below is the last of the 2000.
        const std::string key = "K" + std::to_string(section) + "E";
        content += key + "\n";
        for (int i = 0; i < 40; ++i) {
            content += line + std::to_string(i) + "\n";
        }
        content += key + "\n";
    }
    return content;
}

void BM_ReadSectionFromText1MB(benchmark::State& state) {
    const std::string content = MakeSectionedFile();
    for (auto _ : state) {
        // "K1999E" is the final section, so a scan from the start of the text passes the 1999
        // sections before it on every search.
        benchmark::DoNotOptimize(ori9::ReadSectionFromText(content, "K1999E"));
    }
    // Throughput counts the whole text for each search, whatever the reader actually touches.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}
BENCHMARK(BM_ReadSectionFromText1MB);

void BM_DataFolderReadSection1MB(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "ori9-bench-data";
    std::filesystem::create_directories(folder);
    // The file is written before the loop, so only the folder's reads are timed.
    std::ofstream(folder / "big.txt", std::ios::binary) << MakeSectionedFile();
    const ori9::DataFolder data(folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.ReadSection("big.txt", "K1999E"));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DataFolderReadSection1MB);

void BM_ScanName(benchmark::State& state) {
    const std::string name = "SHRI RAMACHANDRA KRISHNAMURTHY VENKATESWARA (JR.)";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ori9::ScanName(name));
    }
}
BENCHMARK(BM_ScanName);

void BM_DailySchedule365Days(benchmark::State& state) {
    for (auto _ : state) {
        // From 1 January to 31 December 2026 is 365 days of schedule for the one birth date.
        benchmark::DoNotOptimize(ori9::DailySchedule({15, 8, 1975}, {1, 1, 2026}, {31, 12, 2026},
                                                     ori9::Language::English));
    }
}
BENCHMARK(BM_DailySchedule365Days);

void BM_DayClass365Days(benchmark::State& state) {
    for (auto _ : state) {
        int favourable = 0;
        for (long long day = 0; day < 365; ++day) {
            const ori9::Date date = ori9::AddDays({1, 1, 2026}, day);
            favourable +=
                ori9::DayClass(static_cast<int>(day % 9) + 1, date) == ori9::Verdict::Favourable;
        }
        // Handing the count on keeps the 365 calls from being optimised away.
        benchmark::DoNotOptimize(favourable);
    }
}
BENCHMARK(BM_DayClass365Days);

} // namespace

// The whole on-screen personal report from the shipped data: with a warm data folder,
// with a new data folder each time, and against plain reading of the files it needs.
#include "reports/screen_report.h"
#include "texts/keys.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ori9 {
namespace {

// Preview with every period ticked: 10 years, 12 months (the screen moves a past start
// year to this year) and the 365 days of 2025.
ReportRequest CompleteRequest() {
    ReportRequest request;
    request.item = ReportItem::All2;
    request.luckyNumber = 23;
    request.birthNumber = 5;
    request.nameOk = "RAJESH";
    request.birthDateText = "14/05/1985";
    request.yearly = request.monthly = request.daily = true;
    request.startYearText = "2015";
    request.endYearText = "2025";
    request.startMonthText = "6";
    request.dailyFromText = "01/01/2025";
    request.dailyToText = "31/12/2025";
    request.today = {15, 6, 2025};
    return request;
}

void CountReport(benchmark::State& state, const ScreenReport& report) {
    state.counters["readings"] = static_cast<double>(report.keysRead.size());
    state.counters["lines"] = static_cast<double>(report.lines.size());
}

void BM_CompleteReport(benchmark::State& state) {
    const ReportRequest request = CompleteRequest();
    const DataFolder data(ORI9_BUILT_DATA);
    ScreenReport report = BuildScreenReport(request, data); // fills the folder's cache
    for (auto _ : state) {
        report = BuildScreenReport(request, data);
        benchmark::DoNotOptimize(report.lines.data());
    }
    CountReport(state, report);
}
BENCHMARK(BM_CompleteReport)->Unit(benchmark::kMillisecond);

void BM_CompleteReportColdFolder(benchmark::State& state) {
    const ReportRequest request = CompleteRequest();
    ScreenReport report;
    for (auto _ : state) {
        const DataFolder data(ORI9_BUILT_DATA);
        report = BuildScreenReport(request, data);
        benchmark::DoNotOptimize(report.lines.data());
    }
    CountReport(state, report);
}
BENCHMARK(BM_CompleteReportColdFolder)->Unit(benchmark::kMillisecond);

// The least any report can do: read each prediction file it needs once.
void BM_ReadEachNeededFileOnce(benchmark::State& state) {
    const char* needed[] = {files::kLuckyEnglish, files::kAlphabet,       files::kGeneral1,
                            files::kGeneral2,     files::kDetailed,       files::kZodiac,
                            files::kRepetition,   files::kYearlyAndDaily, files::kMonthly,
                            files::kDaily};
    const std::filesystem::path root(ORI9_BUILT_DATA);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const char* name : needed) {
            std::ifstream in(root / name, std::ios::binary);
            const std::string content{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
            bytes += content.size();
            benchmark::DoNotOptimize(content.data());
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadEachNeededFileOnce)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ori9

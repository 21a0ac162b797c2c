// Start-up: the real program from process start to its first painted frame, beside an
// empty 800 x 600 main window and a window of the program's same widgets with nothing
// behind them (program / same widgets is what the program itself adds), all started the
// same way (the start-up probe, on the offscreen platform), each with its peak resident
// memory; and the memory of the program and the empty window once idle, when the program
// has finished starting (its stores open).
#ifdef ORI9_STARTUP_PROBE

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ori9 {
namespace {

namespace fs = std::filesystem;

// A copy of the probe in a folder of its own, beside a copy of the built store folder and a
// link to the built texts, so the program opens its stores as an installed-beside copy
// would, without touching the developer's client store.
struct ProbeFolder {
    fs::path folder;
    fs::path probe;

    ProbeFolder() {
        std::string pattern = (fs::temp_directory_path() / "ori9-startup-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        const fs::path built = fs::path(ORI9_STARTUP_PROBE).parent_path();
        probe = folder / "ori9-startup-probe";
        fs::copy_file(ORI9_STARTUP_PROBE, probe);
        if (fs::exists(built / "Data")) {
            fs::copy(built / "Data", folder / "Data", fs::copy_options::recursive);
        }
        fs::create_directory_symlink(built / "data", folder / "data");
    }
    ~ProbeFolder() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

const ProbeFolder& Probe() {
    static const ProbeFolder probe;
    return probe;
}

// Runs the probe once; returns its peak resident memory in kilobytes.
long RunProbe(const char* mode, bool idle) {
    const std::string path = Probe().probe.string();
    std::string idleWord = "idle";
    char* const argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(mode),
                          idle ? idleWord.data() : nullptr, nullptr};
    // Its notes (Qt's own included) would drown the table; failure shows in the exit status.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + path);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(path + " " + mode + " did not end cleanly");
    }
    return usage.ru_maxrss;
}

void RunProbes(benchmark::State& state, const char* mode, bool idle) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RunProbe(mode, false); // the first run warms the disk cache and font cache
    long peakKb = 0;
    for (auto _ : state) {
        peakKb = RunProbe(mode, idle);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}

void BM_StartUpEmptyWindow(benchmark::State& state) {
    RunProbes(state, "empty", false);
}
void BM_StartUpSameWidgets(benchmark::State& state) {
    RunProbes(state, "widgets", false);
}
void BM_StartUpProgram(benchmark::State& state) {
    RunProbes(state, "program", false);
}
// Their time is the probe's wait; the figure that counts is the memory.
void BM_IdleMemoryEmptyWindow(benchmark::State& state) {
    RunProbes(state, "empty", true);
}
void BM_IdleMemoryProgram(benchmark::State& state) {
    RunProbes(state, "program", true);
}

BENCHMARK(BM_StartUpEmptyWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpSameWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IdleMemoryEmptyWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_IdleMemoryProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
} // namespace ori9

#endif

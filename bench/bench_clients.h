#pragma once

// The clients both register benchmarks search: names of three syllables and KUMAR, the same
// every run, so that "RA" starts about one name in sixteen and "RAMO" one in 256.
#include "records/client_record.h"
#include "store/client_store.h"
#include "store/store_files.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ori9 {

constexpr int kBenchClients = 100000;

inline std::vector<ClientRecord> SyllableClients(int count) {
    static const char* const kSyllables[] = {"RA", "SI", "MO", "KA", "LA", "PRI", "SU", "DE",
                                             "VI", "AN", "NI", "TA", "GO", "HA",  "JA", "BE"};
    std::vector<ClientRecord> records;
    records.reserve(static_cast<std::size_t>(count));
    unsigned seed = 12345;
    for (int i = 1; i <= count; ++i) {
        std::string name;
        for (int part = 0; part < 3; ++part) {
            seed = seed * 1103515245u + 12345u;
            name += kSyllables[(seed >> 16) % 16];
        }
        name += " KUMAR";
        records.push_back({i,
                           name,
                           {1 + i % 28, 1 + i % 12, 1940 + i % 60},
                           {13, 12, 2026},
                           "HOUSE " + std::to_string(i) + ", MAIN ROAD",
                           "SECTOR 4",
                           "DELHI"});
    }
    return records;
}

// A register file of kBenchClients syllable clients, in a temporary folder removed at exit.
struct BenchRegisterFile {
    std::filesystem::path folder;
    std::unique_ptr<ClientStore> store;

    BenchRegisterFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ori9-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        store = std::make_unique<ClientStore>(file());
        store->AppendAll(SyllableClients(kBenchClients));
    }
    ~BenchRegisterFile() {
        store.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    std::filesystem::path file() const { return folder / kClientStoreFileName; }
};

// One register file for every benchmark of the run.
inline BenchRegisterFile& SharedRegisterFile() {
    static BenchRegisterFile shared;
    return shared;
}

} // namespace ori9

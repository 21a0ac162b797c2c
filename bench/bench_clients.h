#pragma once

// The clients both register benchmarks search: names of three syllables and KUMAR, the same
// every run, so that "RA" starts about one name in sixteen and "RAMO" one in 256.
#include "records/client_record.h"

#include <string>
#include <vector>

namespace ori9 {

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

} // namespace ori9

#pragma once

// Clients for the register tests: a record with the usual address, and what a list of
// stored clients shows (their numbers, their names), to compare with a table.
#include "store/client_register.h"

#include <string>
#include <utility>
#include <vector>

namespace ori9 {

inline ClientRecord Client(long long refNo, std::string name, Date dob = {5, 8, 1975}) {
    return {refNo, std::move(name), dob, Date{13, 12, 2026}, "12 MALL ROAD", "", "DELHI"};
}

inline std::vector<long long> Refs(const std::vector<StoredClient>& clients) {
    std::vector<long long> refs;
    for (const StoredClient& client : clients) {
        refs.push_back(client.record.refNo);
    }
    return refs;
}

inline std::vector<std::string> Names(const std::vector<StoredClient>& clients) {
    std::vector<std::string> names;
    for (const StoredClient& client : clients) {
        names.push_back(client.record.name);
    }
    return names;
}

} // namespace ori9

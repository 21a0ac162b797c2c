// A save reported as saved must survive the process being killed right after, and the
// file must stay sound: a child saves in a loop, reporting each confirmed number through
// a pipe, and is killed with SIGKILL in the middle of the run.
#include "store/client_store.h"
#include "store/store_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace ori9 {
namespace {

// Runs in the child: saves until killed, writing "REF\n" after each save returns.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int confirmations) {
    try {
        ClientStore store(file);
        while (true) {
            const long long refNo = store.NextReferenceNumber();
            store.Append({refNo,
                          "CLIENT " + std::to_string(refNo),
                          {5, 8, 1975},
                          {13, 12, 2026},
                          "ADDRESS ONE",
                          "ADDRESS TWO",
                          "CITY"});
            const std::string line = std::to_string(refNo) + "\n";
            if (write(confirmations, line.data(), line.size()) < 0) {
                _exit(4);
            }
        }
    } catch (...) {
        _exit(3);
    }
}

// Starts a child, lets it confirm `before` saves, kills it and returns every number it
// confirmed.
std::vector<long long> KillDuringSaves(const std::filesystem::path& file, int before) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        SaveUntilKilled(file, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    FILE* confirmations = fdopen(pipeEnds[0], "r");
    std::vector<long long> confirmed;
    long long refNo = 0;
    while (static_cast<int>(confirmed.size()) < before &&
           fscanf(confirmations, "%lld", &refNo) == 1) {
        confirmed.push_back(refNo);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    // Numbers confirmed before the kill but not yet read.
    while (fscanf(confirmations, "%lld", &refNo) == 1) {
        confirmed.push_back(refNo);
    }
    fclose(confirmations);
    return confirmed;
}

TEST(ClientStoreDurability, EveryConfirmedSaveSurvivesAKillAndTheFileStaysSound) {
    TempFolder folder;
    const auto file = folder / kClientStoreFileName;
    std::vector<long long> confirmed;
    for (const int before : {25, 7, 40}) {
        const auto round = KillDuringSaves(file, before);
        ASSERT_GE(static_cast<int>(round.size()), before);
        confirmed.insert(confirmed.end(), round.begin(), round.end());

        ClientStore store(file);
        EXPECT_EQ(store.IntegrityCheck(), "ok");
        std::set<long long> stored;
        for (const StoredClient& client : store.Find(ClientFilter::All())) {
            stored.insert(client.record.refNo);
        }
        for (const long long refNo : confirmed) {
            EXPECT_TRUE(stored.contains(refNo)) << "confirmed save " << refNo << " was lost";
        }
        // At most the one save in flight at the kill is stored without a confirmation.
        EXPECT_LE(stored.size(), confirmed.size() + 1);
    }
}

} // namespace
} // namespace ori9

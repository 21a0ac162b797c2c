#include "print/batch_pool.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace ori9 {

namespace {

// The turns of the pool the current thread works for; none outside a pool.
thread_local std::counting_semaphore<>* t_turns = nullptr;

} // namespace

unsigned DefaultBatchJobs() {
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned BatchPoolWorkers(std::size_t count, unsigned jobs) {
    jobs = std::max(1u, jobs);
    if (jobs == 1 || count <= 1) {
        return 1;
    }
    // One more worker a turn, to wait on the disk while the others print: each worker sets
    // up its own fonts (some 60 ms of CPU time), so no more than that.
    const std::size_t workers = jobs + std::min(jobs, 32u);
    return static_cast<unsigned>(std::min(count, workers));
}

void RunBatchPool(std::size_t count, unsigned jobs,
                  const std::function<BatchStep(std::size_t index, unsigned worker)>& task,
                  const std::atomic<bool>* cancel) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    const auto ended = [&] { return stopped.load() || (cancel != nullptr && cancel->load()); };
    const unsigned workers = BatchPoolWorkers(count, jobs);
    if (workers == 1) {
        for (std::size_t index = 0; index < count && !ended(); ++index) {
            if (task(index, 0) == BatchStep::Stop) {
                stopped.store(true);
            }
        }
        return;
    }
    std::counting_semaphore<> turns(std::max(1u, jobs));
    const auto work = [&](unsigned worker) {
        t_turns = &turns;
        while (true) {
            turns.acquire();
            const std::size_t index = ended() ? count : next.fetch_add(1);
            if (index >= count) {
                turns.release();
                break;
            }
            if (task(index, worker) == BatchStep::Stop) {
                stopped.store(true);
            }
            turns.release();
        }
        t_turns = nullptr;
    };
    std::vector<std::jthread> threads;
    threads.reserve(workers);
    for (unsigned worker = 0; worker < workers; ++worker) {
        threads.emplace_back(work, worker);
    }
}

DiskWait::DiskWait() : m_turns(t_turns) {
    if (m_turns != nullptr) {
        m_turns->release();
    }
}

DiskWait::~DiskWait() {
    if (m_turns != nullptr) {
        m_turns->acquire();
    }
}

} // namespace ori9

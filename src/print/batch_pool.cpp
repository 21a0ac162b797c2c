#include "print/batch_pool.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace ori9 {

unsigned DefaultBatchJobs() {
    return std::max(1u, std::thread::hardware_concurrency());
}

void RunBatchPool(std::size_t count, unsigned jobs,
                  const std::function<BatchStep(std::size_t index, unsigned worker)>& task,
                  const std::atomic<bool>* cancel) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    const auto work = [&](unsigned worker) {
        while (!stopped.load() && !(cancel && cancel->load())) {
            const std::size_t index = next.fetch_add(1);
            if (index >= count || stopped.load() || (cancel && cancel->load())) {
                return;
            }
            if (task(index, worker) == BatchStep::Stop) {
                stopped.store(true);
            }
        }
    };
    const unsigned threads =
        static_cast<unsigned>(std::clamp<std::size_t>(count, 1, std::max(1u, jobs)));
    if (threads == 1) {
        work(0);
        return;
    }
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (unsigned worker = 0; worker < threads; ++worker) {
        workers.emplace_back(work, worker);
    }
}

} // namespace ori9

// Runs the tasks of a batch (one client's printout each) on several worker threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace ori9 {

// One worker per core; at least one when the number of cores is unknown.
unsigned DefaultBatchJobs();

// What a task says when it is done.
enum class BatchStep { GoOn, Stop };

// Runs task(index, worker) for index 0 .. count-1 on `jobs` threads (worker 0 .. jobs-1;
// a worker runs one task at a time, so whatever the caller keeps per worker needs no
// lock). Tasks are started in index order. After a task says Stop, or once `cancel` is
// set, no new task starts; those already running finish. Returns when every started task
// has finished. A task must not throw. With one job the tasks run on the calling thread.
void RunBatchPool(std::size_t count, unsigned jobs,
                  const std::function<BatchStep(std::size_t index, unsigned worker)>& task,
                  const std::atomic<bool>* cancel = nullptr);

} // namespace ori9

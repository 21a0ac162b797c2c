// Runs the tasks of a batch (one client's printout each) on several worker threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <semaphore>

namespace ori9 {

// One worker per core; at least one when the number of cores is unknown.
unsigned DefaultBatchJobs();

// What a task says when it is done.
enum class BatchStep { GoOn, Stop };

// Runs task(index, worker) for index 0 .. count-1, `jobs` of them at once, in index order
// of starting. A worker runs one task at a time, so whatever the caller keeps per worker
// (worker 0 .. BatchPoolWorkers(count, jobs)-1) needs no lock. After a task says Stop, or
// once `cancel` is set, no new task starts; those already running finish. Returns when
// every started task has finished. A task must not throw. With one job the tasks run one
// after another on the calling thread.
//
// A task that waits on the disk (see DiskWait) lets another worker have its turn, so more
// workers than jobs are kept (twice as many): the cores print while files are flushed.
void RunBatchPool(std::size_t count, unsigned jobs,
                  const std::function<BatchStep(std::size_t index, unsigned worker)>& task,
                  const std::atomic<bool>* cancel = nullptr);

// The number of workers RunBatchPool uses for `count` tasks and `jobs`.
unsigned BatchPoolWorkers(std::size_t count, unsigned jobs);

// Marks a wait on the disk (a file flushed to it): while it lasts, a worker of a batch pool
// gives its turn to another. Anywhere else it does nothing.
class DiskWait {
  public:
    DiskWait();
    ~DiskWait();
    DiskWait(const DiskWait&) = delete;
    DiskWait& operator=(const DiskWait&) = delete;

  private:
    std::counting_semaphore<>* m_turns;
};

} // namespace ori9

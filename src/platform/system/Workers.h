// Shares jobs among copies of this process, for work that threads cannot share.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavorin::platform {

int processorCount();

/// Jobs whose workers died, or outlived the deadline and were killed for it.
class WorkersLost : public std::runtime_error {
public:
    WorkersLost(std::vector<int> lostJobs, bool late);

    std::vector<int> jobs;
    /// Killed for the deadline, rather than dead by themselves.
    bool overdue;
};

/// Does the jobs 0 to count - 1 in worker processes and takes each answer here, in no fixed order. Call it
/// while the process has one thread. A job has until the deadline from when its worker was given it. Throws
/// std::runtime_error with the job's message when a job throws, and WorkersLost when a worker dies or is
/// late. No worker outlives the call.
void runInWorkers(int count, int workers, const std::function<std::string(int job)>& work,
                  const std::function<void(int job, const std::string& answer)>& take,
                  std::chrono::milliseconds deadline);

} // namespace tavorin::platform

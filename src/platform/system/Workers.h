// Shares jobs among copies of this process, for work that threads cannot share.
#pragma once

#include <functional>
#include <string>

namespace tavorin::platform {

int processorCount();

/// Does the jobs 0 to count - 1 in worker processes and takes each answer here, in no fixed order. Call it
/// while the process has one thread. Throws std::runtime_error when a job throws or a worker dies.
void runInWorkers(int count, int workers, const std::function<std::string(int job)>& work,
                  const std::function<void(int job, const std::string& answer)>& take);

} // namespace tavorin::platform

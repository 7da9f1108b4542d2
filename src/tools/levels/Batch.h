// Work on many levels at once, spread over the machine's processors.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tavorin {

struct Batch {
    /// Far more than the slowest level takes, even under a sanitizer, so that only a hang meets it.
    static constexpr std::chrono::minutes kLevelDeadline{10};

    /// Runs `work` for each id in a worker process, with progress shown. The answers come in the order of
    /// the ids and are never empty. Throws naming the levels when a worker dies or outlives the deadline,
    /// and with the work's own message when it throws. No engine may be running.
    std::vector<std::vector<int>> run(const std::string& label,
                                      const std::function<std::vector<int>(int id)>& work) const;

    std::vector<int> ids;
    int workers = 1;
    /// For each level.
    std::chrono::milliseconds deadline = kLevelDeadline;
};

} // namespace tavorin

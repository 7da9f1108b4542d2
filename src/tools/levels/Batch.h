// Work on many levels at once, spread over the machine's processors.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavorin {

struct Batch {
    /// Runs `work` for each id in a worker process, with progress shown. The answers come in the order of
    /// the ids and are never empty. No engine may be running.
    std::vector<std::vector<int>> run(const std::string& label,
                                      const std::function<std::vector<int>(int id)>& work) const;

    std::vector<int> ids;
    int workers = 1;
};

} // namespace tavorin

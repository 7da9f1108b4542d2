/*
 * Spreads one function over many level ids in worker processes and gathers the answers as text,
 * which is parsed back into numbers. Lost workers are reported by level id instead of by job
 * number.
 */
#include "tools/levels/Batch.h"

#include "core/levels/GridText.h"
#include "platform/system/Workers.h"
#include "tools/project/ProgressLine.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tavorin {

std::vector<std::vector<int>> Batch::run(const std::string& label,
                                         const std::function<std::vector<int>(int)>& work) const {
    const int count = static_cast<int>(ids.size());
    std::vector<std::vector<int>> answers(ids.size());
    ProgressLine progress(label, count);
    try {
        // A job is an index into ids, not an id. Its answer travels as a grid of one row, hence
        // the at(0) on arrival.
        platform::runInWorkers(
            count, workers, [&](int job) { return gridText(IntGrid{work(ids[job])}); },
            [&](int job, const std::string& answer) {
                // Stored by job, so the order in which workers finish does not matter.
                answers[job] = parseIntGrid(answer).at(0);
                progress.advance();
            },
            deadline);
    } catch (const platform::WorkersLost& lost) {
        std::vector<int> levels;
        for (const int job : lost.jobs)
            levels.push_back(ids.at(job));
        throw std::runtime_error(
            lost.overdue
                ? fmt::format("level id {}: not done in {:g} s, so its worker was stopped",
                              fmt::join(levels, ", "), std::chrono::duration<double>(deadline).count())
                : fmt::format("level id {}: its worker died", fmt::join(levels, ", ")));
    }
    return answers;
}

} // namespace tavorin

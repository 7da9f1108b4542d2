#include "tools/levels/Batch.h"

#include "core/levels/GridText.h"
#include "platform/system/Workers.h"
#include "tools/project/ProgressLine.h"

namespace tavorin {

std::vector<std::vector<int>> Batch::run(const std::string& label,
                                         const std::function<std::vector<int>(int)>& work) const {
    const int count = static_cast<int>(ids.size());
    std::vector<std::vector<int>> answers(ids.size());
    ProgressLine progress(label, count);
    platform::runInWorkers(
        count, workers, [&](int job) { return gridText(IntGrid{work(ids[job])}); },
        [&](int job, const std::string& answer) {
            answers[job] = parseIntGrid(answer).at(0);
            progress.advance();
        });
    return answers;
}

} // namespace tavorin

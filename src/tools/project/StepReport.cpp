/*
 * Adds up a step's outputs and warnings and phrases them as one line. Files appear in the order in
 * which they were first reported, and taking the summary resets nothing.
 */
#include "tools/project/StepReport.h"

#include "engine/Engine.h"
#include "engine/services/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace tavorin {
namespace {

std::string counted(int count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

} // namespace

void StepReport::wrote(const std::filesystem::path& file, int count, std::string_view unit) {
    // A file that is already known keeps the unit of its first report; only its count grows.
    const auto known = std::ranges::find(mOutputs, file, &Output::file);
    if (known == mOutputs.end())
        mOutputs.push_back({file, std::string(unit), count});
    else
        known->count += count;
}

void StepReport::warn(std::string_view line) {
    ++mWarnings;
    Log::warning(line);
}

std::string StepReport::summary() const {
    std::vector<std::string> parts;
    std::filesystem::path folder;
    for (const auto& [file, unit, count] : mOutputs) {
        // The exchange stores this folder and yields the previous one, so a file in the same
        // folder as the one before it is shown by name alone: "Wrote 3 lines to out/a.txt, 1 line
        // to b.txt".
        const bool sameFolder = std::exchange(folder, file.parent_path()) == file.parent_path();
        parts.push_back(counted(count, unit) + " to " + (sameFolder ? file.filename() : file).string());
    }
    std::string text = parts.empty() ? "Wrote nothing" : fmt::format("Wrote {}", fmt::join(parts, ", "));
    if (mWarnings > 0)
        text +=
            fmt::format(" ({}{})", counted(mWarnings, "warning"), Log::enabled() ? "" : "; see --verbose");
    return text;
}

StepReport& stepReport() {
    return engineState<StepReport>();
}

} // namespace tavorin

/*
 * Reads a step's integer arguments, and wraps work so that it runs on a headless engine.
 */
#include "tools/cli/Tool.h"

#include "core/levels/GridText.h"
#include "tools/project/HeadlessEngine.h"
#include "tools/project/StepReport.h"

#include <fmt/format.h>

namespace tavorin {

int StepCall::integer(const std::string& name) const {
    if (const auto value = tryParseInt(text(name)))
        return *value;
    throw FormatError(fmt::format("{}: expected an integer but found \"{}\"", name, text(name)));
}

StepAction onEngine(std::function<void(const StepCall&)> work) {
    return [work = std::move(work)](const StepCall& call) {
        // The engine lasts until the summary is taken. The project is set before the work, which
        // may read its paths.
        const HeadlessEngine engine({.verbose = call.verbose});
        authoringProject() = call.project;
        work(call);
        return stepReport().summary();
    };
}

} // namespace tavorin

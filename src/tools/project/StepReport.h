// Gathers what a step has written, for the line with which it ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavorin {

class StepReport {
public:
    /// Counts add up for each file. The unit is a singular noun, such as "line".
    void wrote(const std::filesystem::path& file, int count, std::string_view unit);
    /// Logs something odd about the input that does not stop the step.
    void warn(std::string_view line);

    std::string summary() const;

private:
    struct Output {
        std::filesystem::path file;
        std::string unit;
        int count = 0;
    };

    std::vector<Output> mOutputs;
    int mWarnings = 0;
};

/// The running engine's report.
StepReport& stepReport();

} // namespace tavorin

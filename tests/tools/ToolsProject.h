// An authoring project in a temporary folder, on which the real tavorin-tools is run.
#pragma once

#include "core/levels/GridText.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace tavorin::test {

using Lines = std::vector<std::string>;

struct ToolResult {
    int status = 0;
    std::string out;
    std::string err;
};

/// Files are named from Assets/Resources.
class ToolsProject : public TempFolder {
public:
    std::filesystem::path file(const std::string& name) const { return path() / "Assets/Resources" / name; }
    // The old file is removed first because the content is appended.
    void write(const std::string& name, const std::string& content) const {
        std::filesystem::remove(file(name));
        platform::appendToFile(file(name), content);
    }
    std::string read(const std::string& name) const { return platform::readFile(file(name)).value_or(""); }
    /// Empty lines count.
    Lines lines(const std::string& name) const {
        // Splitting "a\n\nb\n" leaves an empty piece after the last newline; dropping it gives
        // three lines. The file must end in a newline.
        Lines all = split(read(name), '\n');
        all.pop_back();
        return all;
    }

    // The shell splits the arguments, so callers quote them where needed. Both output files are
    // overwritten by each run.
    ToolResult run(const std::string& arguments) const {
        const std::string program = platform::shippedFolder() / "tavorin-tools";
        const int status = std::system(
            fmt::format("cd '{}' && '{}' {} >out 2>err", path().string(), program, arguments).c_str());
        // The raw status packs the exit code, so an exit with 2 arrives as 512 on Linux.
        return {WEXITSTATUS(status), *platform::readFile(path() / "out"),
                *platform::readFile(path() / "err")};
    }

    // Steps run in order on the same files, and a failed step is reported without stopping the
    // later ones.
    void runSteps(const std::string& tool, const Lines& steps) const {
        for (const std::string& step : steps) {
            const ToolResult result = run(tool + ' ' + step);
            EXPECT_EQ(result.status, 0) << step << ": " << result.err;
        }
    }
};

// For example, 3, "0" and "," give "0,0,0"; a count of 0 gives an empty string.
inline std::string times(int count, const std::string& text, std::string_view separator = "") {
    return fmt::format("{}", fmt::join(Lines(count, text), separator));
}

} // namespace tavorin::test

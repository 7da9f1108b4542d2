/*
 * Writes lines to files under the project's folder, then records the success in the log and in the
 * step report. The order carries the meaning: a write that throws leaves before the success is
 * recorded, and in WriteNewLine before the callback.
 */
#include "tools/tables/WriteCSV.h"

#include "engine/services/Log.h"
#include "tools/project/AuthoringProject.h"
#include "tools/project/Outputs.h"
#include "tools/project/StepReport.h"

namespace tavorin {
namespace {

void reportSuccess(const std::filesystem::path& file, std::size_t lines) {
    Log::info("Write Success!!!");
    stepReport().wrote(file, static_cast<int>(lines), "line");
}

} // namespace

void WriteCSV::WriteNewLine(const std::string& path, const std::string& name, const std::string& data,
                            const Callback& finished) {
    const auto file = authoringProject().file(path) / name;
    appendToOutput(file, data + '\n');
    reportSuccess(file, 1);
    finished();
}

void WriteCSV::WriteNewFile(const std::string& path, const std::string& name,
                            const std::vector<std::string>& data) {
    const auto file = authoringProject().file(path) / name;
    std::string content;
    // The last line gets a line end too, so that a later WriteNewLine starts on a fresh line.
    for (const std::string& line : data)
        content += line + '\n';
    replaceOutput(file, content);
    reportSuccess(file, data.size());
}

} // namespace tavorin

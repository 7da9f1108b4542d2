/*
 * Loads the table asset into a map and answers lookups from it. Init passes each line after the
 * header to ReadLine, then sets ready. Without the asset, ready stays false; with it, ready is set
 * even if no line was usable.
 */
#include "kit/config/DefaultConfig.h"

#include "core/kit/ZQLog.h"
#include "core/levels/GridText.h"
#include "engine/services/Resources.h"

#include <fmt/core.h>

namespace tavorin::ZQ {
namespace {

constexpr std::size_t kKeyField = 0;
constexpr std::size_t kValueField = 2;

} // namespace

void DefaultConfig::Init() {
    const std::optional<std::string> table = resources().text("Text/default");
    if (!table)
        return;
    const auto lines = split(*table, '\n');
    // Starts at 1 to pass over the header.
    for (std::size_t index = 1; index < lines.size(); ++index)
        ReadLine(index, lines[index]);
    ready = true;
}

void DefaultConfig::ReadLine(std::size_t index, std::string_view line) {
    const auto fields = split(line, ',');
    if (line.empty()) {
        ZQLog::Warning(fmt::format("default line : {} is empty!", index));
    } else if (fields.size() <= kValueField) {
        ZQLog::Warning(fmt::format("default line : {} has fewer than three fields!", index));
    } else {
        // The line "ad_opts,note,banner_on=1" stores "banner_on=1" under "ad_opts". Fields after
        // the third are ignored, so a value cannot contain a comma. A repeated key takes the later
        // line.
        defaultParams[fields[kKeyField]] = fields[kValueField];
        ZQLog::Debug(
            fmt::format("DefaultConfig init key: {}, val: {}", fields[kKeyField], fields[kValueField]));
    }
}

std::string DefaultConfig::GetValue(std::string_view key) {
    const auto found = defaultParams.find(key);
    std::string value = found == defaultParams.end() ? std::string() : found->second;
    ZQLog::Debug(fmt::format("DefaultConfig StringValue key: {}, value: {}", key, value));
    return value;
}

} // namespace tavorin::ZQ

// What --help says about tools and steps.
#pragma once

#include "tools/cli/Tool.h"

namespace tavorin {

/// What the step reads and writes.
std::string stepFiles(const ToolStep& step);
std::string toolHelp(const Tool& tool);
std::string programHelp(const std::vector<Tool>& tools);

} // namespace tavorin

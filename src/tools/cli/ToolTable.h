// The tools of tavorin-tools. Each describes itself in the folder that holds its work.
#pragma once

#include "tools/cli/Tool.h"

namespace tavorin {

Tool combineTool();
Tool levelsTool();

/// In the order of the help.
inline std::vector<Tool> allTools() {
    return {
        levelsTool(),
        combineTool(),
    };
}

} // namespace tavorin

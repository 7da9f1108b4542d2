// The tools of tavorin-tools. Each describes itself in the folder that holds its work.
#pragma once

#include "tools/cli/Tool.h"

namespace tavorin {

Tool combineTool();
Tool lettersTool();
Tool qrvTool();
Tool numericTool();
Tool plexomarTool();
Tool picturesTool();
Tool editTool();
Tool levelsTool();

/// In the order of the help.
inline std::vector<Tool> allTools() {
    return {
        levelsTool(),  combineTool(),  lettersTool(),  qrvTool(),
        numericTool(), plexomarTool(), picturesTool(), editTool(),
    };
}

} // namespace tavorin

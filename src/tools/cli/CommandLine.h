// The command line of tavorin-tools.
#pragma once

#include "tools/cli/Tool.h"

namespace tavorin {

/// Runs the step that the arguments name and returns the exit status.
int runTools(int argc, char** argv, GameSceneBuilder buildGameScene);

} // namespace tavorin

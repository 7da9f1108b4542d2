/*
 * Offers the level editor as a command-line tool. Its one step opens a desktop window, builds the
 * editor's scene in a new engine, runs the main loop until that returns, and answers with the step
 * report's summary.
 */
#include "core/records/SavedState.h"
#include "engine/Engine.h"
#include "engine/FrameRunner.h"
#include "platform/Desktop.h"
#include "tools/cli/ToolTable.h"
#include "tools/editor/UIEdit.h"
#include "tools/project/StepReport.h"

namespace tavorin {
namespace {

std::string edit(const StepCall& call) {
    platform::Desktop desktop(call.project.dataFolder(), {.title = "Tavorin level editor"}, savedValueReads);
    desktop.host.verbose = call.verbose;
    // The engine is built on the desktop's host and the frames on the engine, so these locals must
    // keep this order: they are destroyed in reverse, users first.
    Engine engine(desktop.host);
    authoringProject() = call.project;
    FrameRunner frames(engine, desktop.window);
    platform::fitToWindow(frames, desktop.window);
    buildEditorScene();
    platform::runMainLoop(frames, desktop.window);
    return stepReport().summary();
}

} // namespace

Tool editTool() {
    return {"edit",
            "Opens the level editor in a window.",
            {{"", "Each save appends one level.", "the next level's id, from ToolData in the project",
              "Level/LevelBrick{Type,Value}111.csv, Level/LevelConfig111.csv", edit}}};
}

} // namespace tavorin

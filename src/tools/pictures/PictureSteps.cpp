/*
 * Defines the picture commands and the small functions that carry them out. These functions take
 * their arguments from a StepCall by name, hand the work to the picture utility and let failures
 * leave as exceptions. The level commands are bound straight to members of Tool_ColorLevel, while
 * captureGame stands in the table unwrapped and sets up its own arena and match.
 */
#include "core/levels/DataLevelManager.h"
#include "engine/motion/GameTime.h"
#include "engine/services/Log.h"
#include "tools/cli/ToolTable.h"
#include "tools/levels/players/Match.h"
#include "tools/pictures/DealWithPictureTool.h"
#include "tools/pictures/Tool_ColorLevel.h"
#include "tools/project/StepReport.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

using Utility = DealWithPictureTool;

/// Seconds in which the banner that announces a level has left the field.
constexpr double kOpeningTime = 4;

// The actions look their arguments up through these constants and the table declares them from the
// same ones, so the names cannot drift apart.
const StepParameter kPicture{"PICTURE", "A PNG or JPG file"};
const StepParameter kTarget{"TARGET", "The file to write"};

// Searches by level_id, not by position in the list. The level is returned as a copy, because the
// engine made here ends with the function. An id that no level has, as in an empty database,
// reaches the throw.
DataLevel storedLevel(const StepCall& call, int id) {
    const HeadlessEngine engine;
    DataLevelManager& manager = DataLevelManager::Instance();
    manager.Init(
        std::make_shared<platform::Database>(call.project.database, platform::Database::Access::Read));
    for (const DataLevel& level : manager.GetAllLevelData()) {
        if (level.level_id == id)
            return level;
    }
    throw std::runtime_error(
        fmt::format("{}: expected a level with the id {}", call.project.database.string(), id));
}

// The order matters: the level is read before the arena exists, and the project is assigned once
// the match has opened, since it belongs to the engine that is running at that moment.
std::string captureGame(const StepCall& call) {
    const DataLevel level = storedLevel(call, call.integer("ID"));
    const Arena arena(call.buildGameScene);
    Match match(arena, level);
    // The end time is computed once, when the lambda is made, while the clock is read anew at each
    // check. A match that starts at 1.5 waits until 5.5.
    match.await([settled = gameTime().now() + kOpeningTime] { return gameTime().now() >= settled; });
    Log::setEnabled(call.verbose);
    authoringProject() = call.project;
    const RoutineHandle capture = Utility::Instance().CaptureGame(level.level_id);
    // The summary lists only what has been reported so far, so the routine has to end before it is
    // taken.
    match.await([&] { return !capture.running(); });
    return stepReport().summary();
}

void removeBackground(const StepCall& call) {
    // RemoveBgTexture takes and returns a non-const reference, so the picture needs a named
    // variable that lives until the PNG is encoded. TARGET gets PNG data whatever its extension.
    platform::Bitmap picture = loadPicture(call.text(kPicture.name));
    savePicture(call.text(kTarget.name), platform::encodePng(Utility::RemoveBgTexture(picture)));
}

void saveAsJpg(const StepCall& call) {
    Utility::ImageSaveLocal(loadPicture(call.text(kPicture.name)), call.text(kTarget.name));
}

/// A file address is read at once, so the routine has ended when the call returns.
void loadByAddress(const StepCall& call) {
    Utility& utility = Utility::Instance();
    utility.LoadByWWW(call.text("ADDRESS"));
    // Load keeps its failure as text instead of throwing it, so the step has to turn that text
    // into an exception to fail.
    if (!utility.LoadError().empty())
        throw std::runtime_error(call.text("ADDRESS") + ": " + utility.LoadError());
}

// Adapts a function of one string to a step. The closure owns both the name and the function, and
// reads the argument only when the step runs. Since std::function converts the string, functions
// that take a path or a string_view fit too.
StepAction withArgument(std::string name, std::function<void(const std::string&)> work) {
    return onEngine(
        [name = std::move(name), work = std::move(work)](const StepCall& call) { work(call.text(name)); });
}

} // namespace

Tool picturesTool() {
    using T = Tool_ColorLevel;
    const auto copyToData = [](const std::string& file) {
        Utility::WritePictureByte(Utility::ReadTexture(file));
    };
    const auto tryAsSprite = [](const std::string& file) {
        Utility::Instance().run(Utility::WritePicture(file));
    };
    // An entry gives the name, the purpose, the input, the output, the action and, where needed,
    // the parameters. The file names are plain text that must follow Tool_ColorLevel.cpp letter
    // for letter, EBLevelType_Chocie included.
    return {
        "pictures",
        "Turns pictures into levels and levels into previews.",
        {
            {"read-color-level",
             "Makes a level of each picture, 10 pixels wide. Missing numbers are skipped.",
             "ColorCartoon_Level/s1 to s200 (.png or .jpg)",
             "ColorCartoon_Level/Level{Type,Value,Colorhex}_Cartoon.txt", operation(&T::ReadColorLevel)},
            {"extract-color-level", "Picks picture levels by their indices, in ColorCartoon_Level.",
             "ColorCartoon_Choice, Level{Type,Value,Colorhex}_Cartoon",
             "Level{Type,Value,Colorhex}_Cartoon_Choice.txt", operation(&T::ExtractColorLevel)},
            {"creat-pxm-level-color-hex", "Gives a set without colours a table of zeros, in Map_EndlessBall.",
             "EBLevel{Type,Value}_Mapping", "EBLevelColorHex_Mapping.txt",
             operation(&T::CreatPXMLevelColorHex)},
            {"extract-color-level-20", "Picks levels of that set by their indices, in Map_EndlessBall.",
             "EBLevelIdChoose, EBLevel{Type,Value,ColorHex}_Mapping",
             "EBLevelType_Chocie.txt, EBLevel{Value,ColorHex}_Choice.txt",
             operation(&T::ExtractColorLevel_20)},
            {"capture-game",
             "Starts a level in the real game and saves its field at 180 x 200.",
             "the level database",
             "Map_Combine/ID.png, with the id in five digits",
             captureGame,
             {{"ID", "The level's id, from 0", "N", 0}}},
            {"wx-share-image",
             "Makes a JPG copy whose longer side is at most 1200.",
             "PICTURE, a .png file",
             "the same name with _min.jpg",
             withArgument(kPicture.name, Utility::WXShareImage),
             {kPicture}},
            {"remove-bg-texture",
             "Makes opaque black transparent.",
             "PICTURE",
             "TARGET, as PNG",
             onEngine(removeBackground),
             {kPicture, kTarget}},
            {"image-save-local",
             "Saves a picture as JPG.",
             "PICTURE",
             "TARGET",
             onEngine(saveAsJpg),
             {kPicture, kTarget}},
            {"write-picture-byte",
             "Copies a picture's bytes to the tools' data folder.",
             "PICTURE",
             "ToolData/aaa.jpg in the project",
             withArgument(kPicture.name, copyToData),
             {kPicture}},
            {"write-picture",
             "Only checks that a picture gives a sprite of 800 x 531.",
             "PICTURE",
             "nothing",
             withArgument(kPicture.name, tryAsSprite),
             {kPicture}},
            {"load-by-www",
             "Only checks that a picture loads from its address.",
             "ADDRESS",
             "nothing",
             onEngine(loadByAddress),
             {{"ADDRESS", "A file:/// address"}}},
            {"get-texture-pixel",
             "Logs every pixel of a folder's first picture; use it with --verbose.",
             "FOLDER",
             "nothing",
             withArgument("FOLDER", Utility::GetTexturePixel),
             {{"FOLDER", "Under Assets/Resources"}}},
        }};
}

} // namespace tavorin

#include "app/GameScene.h"

#include "app/TemplateTable.h"
#include "core/theme/Frames.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/services/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameEndless.h"
#include "gameplay/game/UIGameLevel.h"
#include "gameplay/sound/AudioSourcePool.h"
#include "gameplay/sound/Speaker.h"
#include "platform/storage/Database.h"
#include "screens/home/UIHome.h"
#include "screens/home/UILoadingScene.h"
#include "screens/levels/UILevel.h"
#include "screens/quests/UIQuest.h"
#include "screens/skins/UISkin.h"

#include <fmt/core.h>

namespace tavorin {
namespace {

/// Progress is kept by a level's place in the list, so a gap would credit wins to the wrong levels.
void checkNumbering(platform::Database& database) {
    std::int64_t next = 0;
    database.query("SELECT * FROM DataLevel ORDER BY level_id", {}, [&next](const platform::SqlRow& row) {
        if (const std::int64_t id = row.integer("level_id"); id != next++)
            throw std::runtime_error(fmt::format("it has level_id {} where {} should be", id, next - 1));
    });
    if (next == 0)
        throw std::runtime_error("it has no levels");
}

std::shared_ptr<platform::Database> openLevels(const std::filesystem::path& file) {
    try {
        auto database = std::make_shared<platform::Database>(file, platform::Database::Access::Read);
        // Reading every row now turns damage into one clear line instead of a failure in mid-game.
        checkNumbering(*database);
        database->execute("SELECT * FROM DataLevelAchievement");
        return database;
    } catch (const platform::DatabaseError& error) {
        throw std::runtime_error(std::string("cannot use the level database ") + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("cannot use the level database {}: {}", file.string(), error.what()));
    }
}

/// A screen that lives as long as the scene. It wakes when it is first activated.
template <class Screen>
Screen& addScreen(UIControl& control, void (*build)(Screen&)) {
    return assemble<Screen>(*control.canvas, at::fill(), [build](Screen& screen) {
        build(screen);
        screen.setActive(false);
    });
}

constexpr std::string_view kLevelDatabase = "levels.db";

} // namespace

std::filesystem::path shippedLevelDatabase() {
    auto file = resources().file(kLevelDatabase);
    if (!file)
        throw std::runtime_error("cannot find the level database " + std::string(kLevelDatabase));
    return std::move(*file);
}

void buildGameScene(const std::filesystem::path& levelDatabase) {
    registerTemplates();
    UIButton::playSound() = [](const std::string& name) { AudioSourcePool::Instance().PlaySound(name); };
    // Loading the clips now keeps that work out of the first volley.
    Speaker::Instance();

    Node& root = scene().root();
    theme::background(root);

    assemble<UIControl>(root, at::fill(), [&](UIControl& control) {
        control.dbLevelManager = openLevels(levelDatabase);
        control.canvasScaler = scene().scaler();
        control.canvas = control.node().addChild("Canvas", at::fill());
        control.adCanvas = control.node().addChild("AdCanvas", at::fill());

        control.uiHome = addScreen(control, buildHome);
        control.uiLevel = addScreen(control, buildLevel);
        control.uiGameEndless = addScreen(control, buildGameEndless);
        control.uiGameLevel = addScreen(control, buildGameLevel);
        control.uiSkin = addScreen(control, buildSkin);
        control.uiQuest = addScreen(control, buildQuest);
        // Last, so that it hides the screens that are built behind it.
        control.uiLoadingScene = addScreen(control, buildLoadingScene);
    });
}

} // namespace tavorin

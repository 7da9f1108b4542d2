// One game of one level, played by the real game without a window, with a finger on the launcher.
#pragma once

#include "core/levels/DataLevel.h"
#include "engine/scene/Ref.h"
#include "tools/cli/Tool.h"
#include "tools/levels/players/Forecast.h"
#include "tools/project/HeadlessEngine.h"

namespace tavorin {

class UIGameLevel;

/// What all matches share: the way to build the game, and a level database for it to start on.
class Arena {
public:
    /// No engine may be running.
    explicit Arena(GameSceneBuilder buildGameScene);

    void buildScene() const { mBuildGameScene(mFolder.path() / "levels.db"); }

private:
    GameSceneBuilder mBuildGameScene;
    platform::TempFolder mFolder;
};

/// Starts the game on an empty profile with the level's id as its seed, so the same angles give the same
/// game. Throws when the game gets stuck.
class Match {
public:
    Match(const Arena& arena, const DataLevel& level);

    /// Returns when the launcher is free again or the game is over.
    void shoot(float degrees);
    /// Runs the game until the condition holds.
    void await(const std::function<bool()>& condition);

    bool over() const;
    /// As the game has saved them; 0 without a win.
    int stars() const;
    int score() const;
    /// The field as a player sees it now.
    Forecast view() const;

private:
    void awaitTurn();

    HeadlessEngine mEngine;
    int mLevelId;
    Forecast mOpening;
    Ref<UIGameLevel> mScreen;
};

} // namespace tavorin

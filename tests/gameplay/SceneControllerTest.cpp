/*
 * Checks the start of the scene, its scaling to the screen and the tip that leads from level to
 * level. Each test starts a TestGame of its own and reads the result from the scene, the control
 * or the log.
 */
#include "engine/ui/CanvasScaler.h"
#include "screens/levels/UITipGameLevel.h"
#include "support/Analytics.h"
#include "support/Play.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

TEST(SceneController, OpensOneAnalyticsSessionBeforeTheFirstFrame) {
    bool startedEarly = false;
    // The hook runs before the game starts, so finding the file there proves that the session was
    // opened earlier.
    const TestGame game({.beforeStart = [&startedEarly] {
        startedEarly = std::filesystem::exists(host().dataFolder / "analytics.jsonl");
    }});
    EXPECT_TRUE(startedEarly);
    EXPECT_EQ(reported(game, "session"), 1);
}

TEST(SceneController, KeepsTheWholeCanvasOnScreensOfAnyShape) {
    TestGame game;
    // The smaller ratio to a canvas of 720 by 1280 wins: 540 by 1200 gives 0.75 and 0.9375, so
    // 0.75 is used and nothing is cut off.
    for (const auto& [screen, pixelsPerUnit] :
         {std::pair{Vec2{1080, 1920}, 1.5F}, {{540, 1200}, 0.75F}, {{1600, 640}, 0.5F}}) {
        game.resize(screen);
        EXPECT_FLOAT_EQ(scene().scaler().pixelsPerUnit(), pixelsPerUnit);
    }
}

TEST(SceneController, TheAutomaticTipMovesOnOneLevelAndStopsAtTheLast) {
    const std::vector levels{levelOf({"1"}, 1, 100, 0), levelOf({"2"}, 5, 100, 1), levelOf({"3"}, 9, 100, 2)};
    TestGame game({}, levels);
    UIControl& control = game.control();
    control.SetCurrentGameLevel(levels.front());
    for (const int id : {1, 2}) {
        control.ShowTipGameLevelAuto();
        // The second call must change nothing while the tip is open.
        control.ShowTipGameLevelAuto();
        EXPECT_EQ(control.mGameLevelId, id) << "an open tip holds the level";
        EXPECT_EQ(control.mGameLevelBallCount, levels[id].ball_count);
        control.uiTipGameLevel->Close(false);
        game.frames();
    }
    control.ShowTipGameLevelAuto();
    EXPECT_FALSE(control.uiTipGameLevel);
    EXPECT_EQ(control.mGameLevelId, 2);
}

} // namespace
} // namespace tavorin::test

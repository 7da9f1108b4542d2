#include "core/levels/DataLevelManager.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "screens/levels/UILevel.h"
#include "screens/levels/UILevelItem.h"
#include "screens/lists/PagedList.h"
#include "screens/quests/UIQuest.h"
#include "screens/quests/UIQuestItem.h"
#include "support/Play.h"
#include "support/Shapes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavorin::test {
namespace {

constexpr const ScreenShape& kCanvasShape = kScreenShapes[0];
/// A notched phone, a tall one, a tablet, a wide window, and one with insets on every side.
constexpr std::array kOtherShapes{
    kScreenShapes[1],
    kScreenShapes[2],
    kScreenShapes[3],
    kScreenShapes[4],
    ScreenShape{
        "800x900 with insets on every side", {800, 900}, {.left = 30, .top = 90, .right = 30, .bottom = 40}},
};

Scenario played(const ScreenShape& shape, int levelsWon = 45) {
    return on(shape, experienced(withProgress(levelsWon)));
}

/// Side insets put the field at a fraction of the screen's width, which the sums of the layout round.
constexpr float kRounding = 1e-3F;

/// Every collider of the game screen, as seen from the launcher: walls, ceiling, dead line, floor, bricks;
/// and the recall button, which keeps to the floor.
std::vector<Vec2> fieldFromTheLauncher(TestGame& game) {
    const GameScreen& screen = game.control().CurrentGame();
    const Vec2 gun = screen.GetShooter().mGun->worldPosition();
    std::vector<Vec2> places{screen.mFallDownBallsButtonAnimation->node().worldPosition() - gun};
    for (const Collider* collider : screen.node().getAll<Collider>())
        places.push_back(collider->node().worldPosition() - gun);
    std::ranges::sort(places, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return places;
}

/// From the bottom of the screen, in canvas units.
struct Span {
    float bottom;
    float top;
};

Span spanOf(const Node& node) {
    const CanvasScaler& scaler = scene().scaler();
    const Rect box = node.rect();
    const float bottom = scaler.toPixel(node.toWorld().apply(box.min)).y;
    const float top = scaler.toPixel(node.toWorld().apply(box.max)).y;
    const float height = scaler.screenSize().y;
    return {(height - bottom) / scaler.pixelsPerUnit(), (height - top) / scaler.pixelsPerUnit()};
}

Span safeSpan() {
    const CanvasScaler& scaler = scene().scaler();
    const Rect safe = scaler.safeArea();
    return {safe.min.y / scaler.pixelsPerUnit(), safe.max.y / scaler.pixelsPerUnit()};
}

TEST(ScreenShapes, TheFieldIsTheSameOnEveryShapeAndFitsBetweenTheBars) {
    const auto startTheLevel = [](TestGame& game) {
        startLevel(game, DataLevelManager::Instance().GetAllLevelData().at(40));
    };
    std::vector<Vec2> onTheCanvas;
    {
        TestGame game(played(kCanvasShape));
        startTheLevel(game);
        onTheCanvas = fieldFromTheLauncher(game);
    }
    ASSERT_GT(onTheCanvas.size(), 20U);
    for (const ScreenShape& shape : kOtherShapes) {
        TestGame game(played(shape));
        startTheLevel(game);
        const std::vector<Vec2> here = fieldFromTheLauncher(game);
        ASSERT_EQ(here.size(), onTheCanvas.size()) << shape.name;
        for (std::size_t index = 0; index < here.size(); ++index)
            EXPECT_LT(length(here[index] - onTheCanvas[index]), kRounding) << shape.name << " " << index;

        const Node& screen = game.control().CurrentGame().node();
        const Span safe = safeSpan();
        const Span header = spanOf(named(screen, "TopBar"));
        const Span props = spanOf(named(screen, "BottomBar"));
        const Span field = spanOf(named(screen, "Play"));
        constexpr float kSlack = 0.01F;
        EXPECT_NEAR(header.top, safe.top, kSlack) << shape.name;
        EXPECT_NEAR(props.bottom, safe.bottom, kSlack) << shape.name;
        // The frame, as tall as the canvas, hangs from the top, where the header ends at its ceiling; what a
        // taller screen has to spare lies between its floor and the props bar.
        EXPECT_NEAR(field.top, header.top, kSlack) << shape.name << ": the field hangs from the header";
        EXPECT_GE(field.bottom, props.bottom - kSlack) << shape.name;
    }
}

int levelsInSight(TestGame& game) {
    const UILevel& screen = game.waitFor<UILevel>();
    const Span view = spanOf(named(screen.node(), "TopBar"));
    const Span bar = spanOf(named(screen.node(), "BottomBar"));
    int count = 0;
    for (const UILevelItem* item : screen.node().getAll<UILevelItem>()) {
        const Span cell = spanOf(item->node());
        count += item->node().activeInScene() && cell.bottom >= bar.top && cell.top <= view.bottom;
    }
    return count;
}

TEST(ScreenShapes, TheLevelGridShowsMoreRowsOnATallerScreen) {
    const auto inSight = [](const ScreenShape& shape) {
        TestGame game(played(shape, 0));
        game.tap("Play");
        return levelsInSight(game);
    };
    const int onTheCanvas = inSight(kCanvasShape);
    EXPECT_GE(inSight(kOtherShapes[0]), onTheCanvas + 5) << "a row more";
    EXPECT_GE(inSight(kOtherShapes[1]), onTheCanvas + 5);
    EXPECT_EQ(inSight(kOtherShapes[2]), onTheCanvas) << "a tablet is wider, not taller";
}

/// The quests that the list shows whole and has drawn, before any scrolling.
int questsInSight(const ScreenShape& shape) {
    TestGame game(played(shape));
    game.tap("Play");
    game.waitFor<UILevel>();
    game.tap("Icons/trophy");
    const UIQuest& screen = game.waitFor<UIQuest>();
    const Span window = spanOf(*screen.mScrollController->viewPort);
    return static_cast<int>(std::ranges::count_if(screen.mQuestItemList, [&](const Ref<UIQuestItem>& row) {
        const Span cell = spanOf(row->node());
        return row->mContent->activeInScene() && cell.bottom >= window.bottom - kRounding &&
               cell.top <= window.top + kRounding;
    }));
}

TEST(ScreenShapes, TheQuestListShowsMoreRowsOnATallerScreen) {
    const int onTheCanvas = questsInSight(kCanvasShape);
    EXPECT_GE(onTheCanvas, 6);
    EXPECT_GE(questsInSight(kOtherShapes[0]), onTheCanvas + 1);
    EXPECT_GE(questsInSight(kOtherShapes[1]), onTheCanvas + 2);
    EXPECT_EQ(questsInSight(kOtherShapes[2]), onTheCanvas) << "a tablet is wider, not taller";
}

} // namespace
} // namespace tavorin::test

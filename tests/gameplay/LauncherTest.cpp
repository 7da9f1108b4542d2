/*
 * Plays volleys on prepared boards and checks the aim, the flight, the release rhythm, recalls and
 * pauses. A ball waits in mBalls, moves to mShootedBalls when it leaves and appears in
 * mRecycleBalls after landing. Several tests act in the gap between the shot and the first
 * release, others at a chosen time during the flight. Brick ranks then show how many hits really
 * counted, since each ball that strikes a brick takes one off.
 */
#include "engine/motion/GameTime.h"
#include "engine/physics/Body.h"
#include "engine/ui/Text.h"
#include "gameplay/Field.h"
#include "gameplay/launcher/UILine.h"
#include "gameplay/pieces/NewBall.h"
#include "gameplay/pieces/NewBrick.h"
#include "support/Play.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

// The ranks of 999 let the bricks outlast many hits, so the obstacles stay the same from shot to
// shot.
const std::vector<std::string> kRoughBoard{
    "999 . L999 . . 999 . . J999 . 999", ". . . 999 . . . 999 . . .",   "F999 . . . T999 . F999 . . . T999",
    ". 999 999 . . . . . 999 999 .",     ". . . J999 . . . L999 . . .", "."};

/// Notes where its ball first touches anything.
class FirstContact final : public Component {
public:
    std::optional<Vec2> position;

private:
    // value_or keeps a position that is already stored, so later contacts change nothing.
    void onContact(Node& /*other*/) override { position = position.value_or(node().worldPosition()); }
};

void openPopUp(TestGame& game) {
    game.control().ShowNoStars();
}

// Closes whatever lies on top, so it has to be called while the pop-up is the topmost screen.
void closePopUp(TestGame& game) {
    game.control().CurrentGame().topmost().Close(false);
}

TEST(Launcher, AimsAreHeldToTheUsableRange) {
    // Angles below the horizontal go to the end on their own side: 200 becomes 174 and 300 becomes
    // 6. Straight down belongs to neither side and gives no aim, and 450 is 90 after a full turn.
    for (const auto& [angle, aimed] : std::initializer_list<std::pair<float, std::optional<float>>>{
             {3, 6}, {45, 45}, {200, 174}, {240, 174}, {270, {}}, {-90, {}}, {300, 6}, {-10, 6}, {450, 90}})
        EXPECT_EQ(clampAim(angle), aimed) << angle;
}

TEST(Launcher, TheFirstBallBouncesWhereTheLineSaidAtEveryDegree) {
    TestGame game(experienced());
    UIGameLevel& screen = startLevel(game, levelOf(kRoughBoard));
    Shooter& shooter = *screen.mShooter;
    for (int degrees = 6; degrees <= 174; ++degrees) {
        aim(game, static_cast<float>(degrees));
        // Point 1 of the line is the predicted first bounce. It is read before the release, while
        // the finger still holds the aim.
        const Vec2 promised = shooter.mLine->mLineLists.at(1)->worldPosition();
        game.release();
        // The component has to be on the ball before it flies, or an early contact would go
        // unrecorded.
        const auto& contact = shooter.mBalls.at(0)->node().add<FirstContact>();
        ASSERT_TRUE(game.waitUntil([&] { return contact.position.has_value(); }));
        EXPECT_LT(length(*contact.position - promised), 0.1) << degrees;
        // The volley is cut short after one bounce, and the shooter is reset so that the next
        // degree starts afresh.
        shooter.DestroyAllBalls();
        shooter.StarNewGame();
    }
}

TEST(Launcher, NoBallEverLeavesTheField) {
    std::vector<std::string> picture = kRoughBoard;
    picture.back() = "shuffle . split . shield shuffle shield . split . shuffle";
    TestGame game(experienced({.screen{540, 1200}}));
    // Taking 21.9 off both dimensions moves every side in by 10.95, because it is the ball's
    // position that is compared and not its rim.
    const Rect room = Rect::around(field::kBounds.center(), field::kBounds.size() - Vec2{21.9F, 21.9F});
    for (const float degrees : {6.0F, 21.0F, 45.0F, 77.0F, 90.0F, 118.0F, 174.0F}) {
        const UIGameLevel& screen = startLevel(game, levelOf(picture, 80));
        const Shooter& shooter = *screen.mShooter;
        // The later volleys start wherever the earlier ones landed.
        for (int volley = 0; volley < 3; ++volley) {
            shoot(game, degrees);
            int strays = 0;
            // The condition also does the measuring: each time it is polled it counts the balls
            // outside the room, until the shooter is idle.
            const auto landed = [&] {
                for (const Ref<NewBall>& ball : shooter.mShootedBalls)
                    strays += room.contains(onTheField(screen, ball->node().worldPosition())) ? 0 : 1;
                return !shooter.IsBusy();
            };
            ASSERT_TRUE(game.waitUntil(landed, 200)) << degrees;
            EXPECT_EQ(strays, 0) << degrees;
        }
    }
}

TEST(Launcher, OnlyATouchThatBeginsOnTheFieldAndEndsInTheBandFires) {
    // All cases share one game, so the only one that fires comes last; a volley under way would
    // hold up the drags after it.
    const struct {
        const char* what;
        Vec2 from;
        Vec2 to;
        bool fires;
    } cases[] = {{"ends over the ceiling", {0, 0}, {0, 450}, false},
                 {"begins on a button", {-296, 489}, {0, 0}, false},
                 {"ends under the floor", {0, 0}, {100, -490}, false},
                 {"points down", {0, 0}, {0, -475}, false},
                 {"comes in from the title", {0, 600}, {100, 0}, true}};
    TestGame game(experienced());
    const Shooter& shooter = *startLevel(game, levelOf({"99"})).mShooter;
    for (const auto& each : cases) {
        game.drag(each.from, each.to);
        EXPECT_EQ(shooter.IsVolleyUnderWay(), each.fires) << each.what;
        EXPECT_FALSE(shooter.mLine->GetActiveSelf()) << each.what;
    }
}

TEST(Launcher, BallsLeaveEveryThirdStepAndGatherWhereTheFirstLanded) {
    TestGame game(experienced());
    const Shooter& shooter = *startLevel(game, levelOf({"99"}, 3)).mShooter;
    shoot(game, 40);
    const auto shot = gameTime().stepCount();
    for (std::size_t ball = 1; ball <= 3; ++ball) {
        game.waitUntil([&] { return shooter.mShootedBalls.size() == ball; });
        // The balls leave 4, 7 and 10 steps after the shot.
        EXPECT_EQ(gameTime().stepCount() - shot, 1 + 3 * ball);
    }
    ASSERT_TRUE(game.waitUntil([&] { return !shooter.mRecycleBalls.empty(); }));
    const Vec2 landing = shooter.mRecycleBalls.front()->node().worldPosition();
    waitForTurn(game);
    // A landing away from the middle keeps the next check from passing for a gun that stayed at x
    // 0.
    EXPECT_GT(std::abs(landing.x), 1);
    EXPECT_LT(length(shooter.mGun->worldPosition() - landing), 0.01);
}

TEST(Launcher, ASecondShotBeforeTheFirstBallLeavesIsRefused) {
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf({"99"}, 5));
    shoot(game, 90);
    ASSERT_TRUE(screen.mShooter->mShootedBalls.empty());
    playVolley(game);
    // Five balls take the brick from 99 to 94; had both shots counted, it would have lost more.
    EXPECT_EQ(screen.mBoard->GetBrick(0, 5)->mRank, 94);
}

TEST(Launcher, PopUpsFreezeAVolleyAndItGoesOnAtItsOldPace) {
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf({"99"}, 20));
    Shooter& shooter = *screen.mShooter;
    shoot(game, 90);
    game.wait(0.3);
    const Node& first = shooter.mShootedBalls.at(0)->node();
    const Vec2 frozenAt = first.worldPosition();
    openPopUp(game);
    // The volley is paused on top of the open pop-up, and closing the pop-up has to be enough to
    // let it go on.
    shooter.PauseGame();
    game.wait(1);
    EXPECT_EQ(first.worldPosition(), frozenAt);

    // The second pop-up is gone before the release routine has noticed it.
    closePopUp(game);
    openPopUp(game);
    closePopUp(game);
    const std::size_t waiting = shooter.mBalls.size();
    game.wait(0.33);
    // At three steps a ball, five releases take 15 steps. A second release routine left running by
    // the quick close and reopen would send more.
    EXPECT_EQ(waiting - shooter.mBalls.size(), 5U);
    waitForTurn(game);
    EXPECT_EQ(screen.mBoard->GetBrick(0, 5)->mRank, 79);
}

TEST(Launcher, ARecallBringsTheBallsDownHarmlesslyAndCostsOneRow) {
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf({"99", "shield"}, 30));
    shoot(game, 90);
    game.wait(0.8);
    game.tap("Recall");
    // Read right after the recall. Any ball that still did damage on its way down would lower it.
    const int rank = screen.mBoard->GetBrick(1, 5)->mRank;
    game.wait(0.35);
    for (const Ref<NewBall>& ball : screen.mShooter->mShootedBalls)
        EXPECT_TRUE(ball->isRecycled);
    waitForTurn(game);
    EXPECT_EQ(screen.mBoard->GetBrick(1, 5)->mRank, rank);
    // A level of two rows starts at floor index 1, and the recalled volley moves it on by one like
    // any other.
    EXPECT_EQ(screen.mBoard->mCurrentFloorIndex, 2);
    EXPECT_EQ(screen.mShooter->mBallsNumText->text(), "x30");
}

TEST(Launcher, ARecallBeforeTheFirstBallLeavesGivesTheTurnBack) {
    TestGame game(experienced());
    UIGameLevel& screen = startLevel(game, levelOf({"99"}, 5));
    shoot(game, 90);
    screen.FallDownBalls();
    game.settle();
    EXPECT_FALSE(screen.mShooter->IsBusy());
    EXPECT_EQ(screen.mShooter->mBallsNumText->text(), "x5");
    EXPECT_EQ(screen.mBoard->mCurrentFloorIndex, 0);
    // The prop answers the tap with its unlock message, which shows that the buttons respond
    // again.
    game.tap("Icons/halve");
    EXPECT_TRUE(game.shows("From stage 15"));
}

TEST(Launcher, ALongVolleyGoesToDoubleSpeedExceptUnderAPopUp) {
    TestGame game(experienced());
    // With one ball every third step, 200 balls need 600 steps just to leave, so the volley is
    // still running when the speed changes.
    startLevel(game, levelOf({"999"}, 200));
    shoot(game, 90);
    game.wait(7.8);
    EXPECT_EQ(gameTime().scale, 1);
    game.wait(0.5);
    EXPECT_EQ(gameTime().scale, 2);
    openPopUp(game);
    EXPECT_EQ(gameTime().scale, 1);
    closePopUp(game);
    EXPECT_EQ(gameTime().scale, 2);
    waitForTurn(game);
    EXPECT_EQ(gameTime().scale, 1);
}

TEST(Launcher, AGoldenLineShowsASecondBounceButEndsAtTheFloor) {
    TestGame game(experienced());
    UILine& line = *startLevel(game, levelOf({"9"})).mShooter->mLine;
    const Node& third = *line.mLineLists.at(2);
    line.Aim(10, true);
    EXPECT_TRUE(third.active());
    // At 10 degrees the line meets the right wall first and the left wall second, where the ball's
    // centre stops one radius short of the wall.
    EXPECT_NEAR(third.worldPosition().x, field::kBallRadius - field::kHalfWidth, 0.1);
    line.Aim(90, true);
    // Straight up, the line comes back from the brick to the floor, so there is no second bounce
    // to show.
    EXPECT_FALSE(third.active());
}

} // namespace
} // namespace tavorin::test

/*
 * Draws small boards as text, plays them in a running TestGame and compares bricks, balls, scores
 * and pools with worked-out results. A test usually goes from levelOf to startLevel, then to
 * playVolley for a whole turn, or to shoot and waitUntil where a ball must be read in flight.
 * Pictures list rows from the top down and sit centred on the board, so the token of a one-token
 * row lies in column 5, while the lowest row has index 0.
 */
#include "core/views/UIFlyText.h"
#include "engine/physics/Body.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/effects/Effects.h"
#include "gameplay/effects/WidgetPool.h"
#include "gameplay/pieces/Items.h"
#include "gameplay/pieces/NewBall.h"
#include "gameplay/pieces/NewBrick.h"
#include "support/Play.h"

#include <gtest/gtest.h>

#include <set>

namespace tavorin::test {
namespace {

using Picture = std::vector<std::string>;

/// The numbers on the live bricks, top row first, as "4 4/4".
std::string numbersOn(const Board& board) {
    // The separator is spent only when a brick is found, so empty rows leave no trace: two 7s
    // above two 8s read "7 7/8 8", whatever gaps lie between them.
    std::string numbers;
    for (int row = board.mCurrentFloorIndex; row >= 0; --row) {
        const char* separator = numbers.empty() ? "" : "/";
        for (const NewBrick* brick : board.GetRowBricks(row))
            numbers += std::exchange(separator, " ") + brick->mRankText->text();
    }
    return numbers;
}

TEST(Pieces, OneBallStraightUpLeavesTheBoardItShould) {
    // The scores fit 10 for the first brick broken, 20 for the second and so on. The bomb breaks
    // itself and seven neighbours, 10 + 20 + ... + 80 = 360; the row brick breaks five, which
    // makes 150. Lasers take one off per pass: in the cross case the 9 loses two to the laser and
    // one to the ball, giving 6, and each 5 drops to 3.
    const struct {
        const char* what;
        Picture picture;
        const char* left;
        int score;
    } cases[] = {
        {"a hit takes one off", {"9 5 9"}, "9 4 9", 0},
        {"a bomb takes its neighbours", {"7 9 9 9 7", "8 9 B1 9 8", "9 . 9"}, "7 7/8 8", 360},
        {"a row brick", {"7 7 7", "9 9 R1 9 9"}, "7 7 7", 150},
        {"a column brick", {"7 9 7", "9", "8 C1 8"}, "7 7/8 8", 60},
        {"a cross brick", {"7 9 7", "9 X1 9"}, "7 7", 100},
        {"a nested chain scores each brick once", {"7 . . . 7", "9 R9 B1 9 9"}, "7 7", 150},
        {"a row laser fires on the way up and down", {"9", ".", "5 - 1"}, "8/3", 10},
        {"a column laser", {"9", "9", ".", "5 | 5"}, "7/6/5 5", 0},
        {"a cross laser", {"9", ".", "5 # 5"}, "6/3 3", 0},
        {"a laser sets off a chain", {"9", "7 . . . 9", "B1 . - . ."}, "8/9", 30},
    };
    TestGame game(experienced());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const UIGameLevel& screen = startLevel(game, levelOf(each.picture));
        playVolley(game);
        EXPECT_EQ(numbersOn(*screen.mBoard), each.left);
        EXPECT_EQ(screen.mBoard->GetLevelScore(), each.score);
    }
}

// The whole speed of 12 ends up sideways, to the right for F and to the left for T. Waiting for
// rank 8 catches the ball just after its first hit, before anything else can turn it.
TEST(Pieces, AnUpperTriangleTurnsARisingBallAwayFromItsRightAngle) {
    TestGame game(experienced());
    for (const auto& [triangle, side] : {std::pair{"F9", 1.0F}, {"T9", -1.0F}}) {
        const UIGameLevel& screen = startLevel(game, levelOf({triangle}));
        shoot(game, 90);
        ASSERT_TRUE(game.waitUntil([&] { return screen.mBoard->GetBrick(0, 5)->mRank == 8; }));
        EXPECT_NEAR(screen.mShooter->mShootedBalls.at(0)->mRigibody->velocity.x, 12 * side, 0.01);
    }
}

// Three balls pass both items, yet the count rises from 3 to 4 only and one coin is paid. The
// restart shows that the coin was saved and not merely displayed.
TEST(Pieces, PickUpsPayOnceHoweverManyBallsPass) {
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf({"99", "$", "+"}, 3));
    playVolley(game);
    EXPECT_EQ(screen.mShooter->mBallsNumText->text(), "x4");
    EXPECT_EQ(screen.mCoin->text(), "1");
    EXPECT_EQ(game.find<Item>(), nullptr);
    game.restart();
    EXPECT_EQ(game.coins(), 1);
}

// Two balls with two trips each hit the 99 four times, which leaves 95; without the shield it
// would be 97.
TEST(Pieces, AShieldGivesEachBallOneMoreTripAndGoesWithTheNextRow) {
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf({"9 . .", "99", "shield"}, 2));
    playVolley(game);
    EXPECT_EQ(numbersOn(*screen.mBoard), "9/95");
    EXPECT_EQ(game.find<Item>(), nullptr);
}

// The ball rising at 90 degrees becomes two, 60 degrees to either side.
TEST(Pieces, ASplitMakesTwoBallsForOneVolleyOnly) {
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf({"99", "split", ".", "shield . ."}));
    const auto& flying = screen.mShooter->mShootedBalls;
    shoot(game, 90);
    ASSERT_TRUE(game.waitUntil([&] { return flying.size() == 2; }));
    EXPECT_NEAR(angleOf(flying[0]->mRigibody->velocity), 150, 0.01);
    EXPECT_NEAR(angleOf(flying[1]->mRigibody->velocity), 30, 0.01);
    // The ball made in flight has to carry the double life as well.
    EXPECT_TRUE(flying[1]->isDoubleLife);

    waitForTurn(game);
    EXPECT_EQ(screen.mShooter->mBallsNumText->text(), "x1");
    // The additional ball must neither join the player's count nor change the size of the pool.
    EXPECT_EQ(WidgetPool::Instance().balls.size(), 50U);
    EXPECT_EQ(game.find<NewFaker>(), nullptr);
}

TEST(Pieces, AShuffleTurnsEachBallByUpToSixtyDegreesAtFullSpeed) {
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf({"99", ".", ".", "shuffle"}, 12));
    shoot(game, 90);
    std::set<int> angles;
    for (int ball = 1; ball <= 6; ++ball) {
        // Each ball is read when its own hit sounds, since a later bounce would change the angle.
        // This relies on the balls arriving in the order in which they were shot.
        ASSERT_TRUE(game.waitUntil([&] { return game.audio.count("hit_faker") == ball; }));
        const Vec2 velocity = screen.mShooter->mShootedBalls.at(ball - 1)->mRigibody->velocity;
        EXPECT_NEAR(length(velocity), 12, 0.01);
        EXPECT_NEAR(angleOf(velocity), 90, 60.01);
        angles.insert(static_cast<int>(angleOf(velocity)));
    }
    // Six turns must give at least four different whole degrees, so a fixed turn would fail even
    // though it stays within the range.
    EXPECT_GT(angles.size(), 3U);
}

TEST(Pieces, ALevelBallLeavesAWallDownwards) {
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf({"99"}));
    shoot(game, 90);
    game.wait(0.3);
    Body& body = *screen.mShooter->mShootedBalls.at(0)->mRigibody;
    // The velocity is made exactly level, so the downward 0.8 found after the bounce can only have
    // come from the wall.
    body.velocity = {12, 0};
    ASSERT_TRUE(game.waitUntil([&] { return body.velocity.x < 0; }));
    EXPECT_FLOAT_EQ(body.velocity.y, -0.8F);
}

TEST(Pieces, ColourfulBricksKeepTheirColourAndBadColoursKeepTheTemplates) {
    TestGame game(experienced());
    DataLevel level = levelOf({"5 5 5"});
    level.level_colorful = 1;
    // Entries go by column, counted from 0: column 5 gets 102030, column 4 gets the unreadable
    // entry and column 6 has none. The last two must therefore end up with the same template
    // colour.
    level.brick_colorhex = "0;0;0;0;oops;102030";
    const Board& board = *startLevel(game, level).mBoard;
    playVolley(game);
    EXPECT_EQ(board.GetBrick(0, 5)->mRank, 4);
    EXPECT_EQ(board.GetBrick(0, 5)->mFace->color, Color::rgb(0x102030));
    EXPECT_EQ(board.GetBrick(0, 4)->mFace->color, board.GetBrick(0, 6)->mFace->color);
    EXPECT_EQ(game.logged("cannot analysis colorhex = oops"), 1);
}

// Sixty balls lift the pool above the 50 seen after a small volley, and the second volley must
// reuse them. The row brick breaks all 11 bricks of its row at once, hence 11 effects.
TEST(Pieces, ThePoolGrowsToTheMostInUseAndGetsEverythingBack) {
    TestGame game(experienced());
    startLevel(game, levelOf({"999", "9 9 9 9 9 R1 9 9 9 9 9"}, 60));
    playVolley(game);
    playVolley(game);
    EXPECT_EQ(WidgetPool::Instance().balls.size(), 60U);
    EXPECT_EQ(WidgetPool::Instance().brickBreakEffects.size(), 11U);
}

TEST(Pieces, AChainShowsItsBeamsAndScoresAtItsSourceAndTheyGoAgain) {
    TestGame game(experienced());
    const Board& board = *startLevel(game, levelOf({"99", "X1 . . 5 . . ."})).mBoard;
    NewBrick& cross = *board.GetBrick(0, 2);
    // The position is taken before the hit, because the hit breaks the cross.
    const Vec2 source = cross.node().worldPosition();
    cross.BrickHit();
    // Each beam lies across the middle of the board and takes only one coordinate from its source.
    // The row beam keeps y and the column beam keeps x.
    EXPECT_EQ(game.find<UIEFRowLaser>()->node().worldPosition(), (Vec2{0, source.y}));
    EXPECT_EQ(game.find<UIEFColumnLaser>()->node().worldPosition(), (Vec2{source.x, 0}));
    EXPECT_EQ(game.find<UIFlyText>()->mText->text(), "+20");
    EXPECT_EQ(game.find<UIFlyText>()->node().worldPosition(), source);
    game.wait(1);
    EXPECT_FALSE(game.find<ScreenEffect>() || game.find<UIFlyText>());
}

} // namespace
} // namespace tavorin::test

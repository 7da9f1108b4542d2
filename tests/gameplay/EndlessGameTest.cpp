/*
 * Checks how endless mode builds its rows and how a run is stored, resumed and ended. The
 * RowGenerator tests draw from it directly and compare what comes out with expected sets. The game
 * tests write a run into DataUser or play one, restart the game and read back the screen or the
 * saved grids. In those grids row 0 is the oldest and lowest, and new rows get higher indices.
 */
#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "gameplay/Field.h"
#include "gameplay/board/RowGenerator.h"
#include "gameplay/game/UIPropManage.h"
#include "gameplay/pieces/NewBrick.h"
#include "support/Analytics.h"
#include "support/Play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tavorin::test {
namespace {

// The draws are random and the sets are compared for equality, so there must be enough of them for
// the rarer results to turn up as well.
constexpr int kDraws = 400;

// Replaces the stored run. The last string of the picture becomes row 0, and a lone cell lands in
// the middle column, 5, so {"9", "."} puts its brick at row 1, column 5.
void saveRun(const std::vector<std::string>& picture, int balls) {
    const DataLevel rows = levelOf(picture);
    DataUser::Instance().SetEndessModeData(balls, parseIntGrid(rows.brick_type),
                                           parseIntGrid(rows.brick_value));
}

const EndlessModeData& savedRun() {
    return DataUser::Instance().GetEndessModeData();
}

TEST(RowGenerator, BrickCountsGrowWithTheFloorAndAfterAClearedRow) {
    // With the index at 6, changing the second number from 1 to 0 raises the counts from 1 or 2 to
    // 2 or 3. At 31, the third number going from 2 to 3 raises the count from 2 to 3.
    const struct {
        RowGenerator generator;
        std::set<int> counts;
    } cases[] = {{{5, 0, 0}, {1}},  {{6, 1, 0}, {1, 2}},   {{6, 0, 0}, {2, 3}},        {{31, 1, 2}, {2}},
                 {{31, 1, 3}, {3}}, {{101, 1, 1}, {3, 4}}, {{201, 0, 1}, {5, 6, 7, 8}}};
    TestEngine engine;
    for (const auto& each : cases) {
        std::set<int> counts;
        for (int draw = 0; draw < kDraws; ++draw)
            counts.insert(each.generator.GetRandomBrickNum());
        EXPECT_EQ(counts, each.counts) << each.generator.index;
    }
}

TEST(RowGenerator, EachFloorOffersItsOwnPieces) {
    const struct {
        int floor;
        std::set<int> items;
    } cases[] = {{2, {2}},     {3, {2, 5}},           {4, {2, 6}},  {5, {2, 3}},           {7, {2, 10}},
                 {12, {2, 5}}, {20, {2, 6, 7, 8, 9}}, {10, {2, 3}}, {35, {2, 3, 7, 8, 9}}, {211, {2}}};
    TestEngine engine;
    for (const auto& each : cases) {
        std::set<int> items;
        std::ptrdiff_t mostShapes = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            // The generator counts floors from zero, so floor 20 is index 19.
            const std::vector<int> row = RowGenerator{each.floor - 1}.GetFloorList();
            ASSERT_EQ(std::count(row.begin(), row.end(), cell::kAddBall), 1);
            // itemTypeOf only decides here which cells count as items; what is collected is the
            // cell code itself.
            std::copy_if(row.begin(), row.end(), std::inserter(items, items.end()), itemTypeOf);
            // Negative codes are the shaped bricks. A row holds at most three, and none turn up
            // before floor 3.
            mostShapes = std::max(mostShapes, std::ranges::count_if(row, [](int code) { return code < 0; }));
        }
        EXPECT_EQ(items, each.items) << each.floor;
        EXPECT_LE(mostShapes, 3);
        EXPECT_EQ(mostShapes > 0, each.floor >= 3);
    }
}

TEST(RowGenerator, EveryFifthFloorDoublesSomePlainBricks) {
    // Five plain bricks, one shape, one item and four empty cells make up the 11 columns.
    const std::vector<int> row{1, 1, 1, 1, 1, -1, 2, 0, 0, 0, 0};
    TestEngine engine;
    for (const auto& [floor, doubled] : {std::pair{15, 0}, {20, 1}, {21, 0}, {50, 1}, {55, 2}}) {
        const std::vector<int> values = RowGenerator{floor - 1}.GetFloorValueList(row);
        // Doubling may touch only the first five cells. On floor 55 two of them hold 110 and the
        // other nine values are 55, empty cells included.
        EXPECT_EQ(std::count(values.begin(), values.begin() + 5, 2 * floor), doubled) << floor;
        EXPECT_EQ(std::count(values.begin(), values.end(), floor), 11 - doubled) << floor;
    }
}

TEST(EndlessGame, ARunSurvivesARestart) {
    TestGame game(experienced());
    const UIGameEndless& before = startEndless(game);
    for (const float degrees : {30.0F, 100.0F, 60.0F, 160.0F})
        playVolley(game, degrees);
    // The grids are copied so that they keep the state from before the restart.
    const IntGrid codes = before.mBoard->mBoardBrickList;
    const IntGrid values = before.mBoard->mBoardValueList;
    const int balls = before.mCurrentBallsNum;

    game.restart();
    const UIGameEndless& after = startEndless(game);
    EXPECT_EQ(after.mBoard->mBoardBrickList, codes);
    EXPECT_EQ(after.mBoard->mBoardValueList, values);
    EXPECT_EQ(after.mCurrentBallsNum, balls);
    EXPECT_EQ(after.mScore->text(), "5");
    EXPECT_EQ(after.mBestScore->text(), "Best Score: 5");
    // The run began at floor 1 and four volleys brought it to 5, so the newest row has index 4. It
    // must lie on the top line of the field, position 0.
    const NewBrick& newest = **after.mBoard->GetRowBricks(4).begin();
    EXPECT_EQ(newest.node().worldPosition(), field::restingPosition(0, newest.mColumn));
}

TEST(EndlessGame, ClearingTheFieldEarnsACheckpointThatStartsOneRun) {
    TestGame game(experienced());
    saveRun({"1", ".", ".", "."}, 1);
    UIGameEndless& first = startEndless(game);
    playVolley(game);
    EXPECT_EQ(game.logged("New CheckPoint = 4"), 1);
    first.GameBackHome(false);

    game.restart();
    UIGameEndless& second = startEndless(game);
    EXPECT_EQ(second.mScore->text(), "4");
    // The checkpoint sets the ball count to its own floor, 4, although the stored run had a single
    // ball.
    EXPECT_EQ(second.mCurrentBallsNum, 4);
    EXPECT_TRUE(game.shows("Level 4 Checkpoint"));
    EXPECT_EQ(second.mLastBestScore, 5);

    second.GameRetry();
    // The checkpoint was used up by the run before, so a retry begins at floor 1.
    EXPECT_EQ(second.mScore->text(), "1");
}

TEST(EndlessGame, TheDeadLineDropsTheRunAndAContinueSavesItAgain) {
    TestGame game(experienced());
    saveRun(std::vector<std::string>(field::kSafeRows, "99 . ."), 1);
    UIGameEndless& screen = startEndless(game);
    playVolley(game);
    EXPECT_TRUE(game.control().uiEndlessContinue);
    // The stored run is already gone while the offer to continue is still open.
    EXPECT_TRUE(savedRun().endlessModePlayIsEmpty);

    screen.GameContinue();
    // Continuing clears the three lowest rows, 0 to 2, and stores the rest. The three-cell picture
    // starts at column 4, which is where the surviving 99 is found.
    EXPECT_EQ(savedRun().endlessModeBrickValueList.at(2).at(4), 0);
    EXPECT_EQ(savedRun().endlessModeBrickValueList.at(3).at(4), 99);
    EXPECT_EQ(reported(game, "EndlessModeGameOver:1"), 1);
    EXPECT_EQ(reported(game, "EndlessModeGameContinue:1"), 1);

    screen.GameRetry();
    EXPECT_EQ(reported(game, "EndlessModeGameRetry:0"), 1) << "no game over is stored any more";
    EXPECT_EQ(reported(game, "progression"), 0);
}

TEST(EndlessGame, PropsAreOpenFromTheStartAndTheirWorkIsSaved) {
    TestGame game(experienced());
    grantReward(RewardType::CutValue, 1);
    saveRun({"9", "."}, 1);
    game.tap(*startEndless(game).mBricksCutValueProp);
    game.restart();
    // Halving 9 rounds up to 5. The restart follows the tap without a volley between them, so the
    // prop itself must have saved the board.
    EXPECT_EQ(savedRun().endlessModeBrickValueList.at(1).at(5), 5);
}

} // namespace
} // namespace tavorin::test

/*
 * Plays whole levels and checks winning, losing, continuing and retrying, along with the stars,
 * saved progress and analytics that follow. Most tests put a level together with levelOf, start
 * it, play volleys and read the screen's public state. The last string of a picture is row 0, the
 * lowest row, and each turn moves the rows down by one. A retry uses the level last given to
 * SetCurrentGameLevel, which is how some tests swap levels on the same screen.
 */
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataStatistics.h"
#include "engine/ui/Text.h"
#include "gameplay/Field.h"
#include "gameplay/board/LevelRules.h"
#include "gameplay/pieces/Items.h"
#include "gameplay/pieces/NewBrick.h"
#include "support/Analytics.h"
#include "support/Play.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

/// Eleven rows, so that the second volley brings the given one to the dead line.
DataLevel levelWithBottomRow(const std::string& row) {
    std::vector<std::string> picture(kOpeningRows, "99 . .");
    picture.back() = row;
    return levelOf(picture);
}

bool isWon(int levelId) {
    return DataProgressLevel::Instance().GetDataGameLevel(levelId).level_state == Define::isFinish;
}

/// How often analytics heard that the level with this number had a "Start", a "Complete" or a "Fail".
int progressions(const TestGame& game, const std::string& status, int number) {
    // For "Start" and 8 the text looked for is Start","level01":"8, which ties the status to the
    // number within one event.
    return reported(game, status + R"(","level01":")" + std::to_string(number));
}

TEST(LevelRules, StarsAndDoubledRows) {
    const struct {
        // Saved and shown stars have different thresholds. At 66 of 100 two stars are saved but
        // one is shown, and at 99 three are saved but two are shown. A target of 0 gives one star
        // in both.
        int score, target, saved, shown;
    } cases[] = {{0, 100, 1, 1},  {65, 100, 1, 1},  {66, 100, 2, 1}, {68, 100, 2, 2},
                 {99, 100, 3, 2}, {102, 100, 3, 3}, {10, 2, 3, 3},   {0, 0, 1, 1}};
    for (const auto& each : cases) {
        EXPECT_EQ(savedStars(each.score, each.target), each.saved) << each.score;
        EXPECT_EQ(shownStars(each.score, each.target), each.shown) << each.score;
    }
    // Both numbers must fit: level 105 doubles row 15, but not rows 10 or 16, and levels 100 and
    // 104 leave row 15 alone.
    EXPECT_TRUE(rowIsDoubled(105, 15));
    EXPECT_FALSE(rowIsDoubled(105, 10) || rowIsDoubled(105, 16) || rowIsDoubled(104, 15) ||
                 rowIsDoubled(100, 15));
}

TEST(LevelGame, ClearingTheBoardWinsAndSavesStarsAndScore) {
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf({"1", "1", "1"}, 2, 60));
    EXPECT_TRUE(screen.mDragGuide0->active());
    playVolley(game);
    EXPECT_FALSE(screen.mDragGuide0->active());
    playVolley(game);
    EXPECT_TRUE(game.control().uiLevelWin);
    // The two balls of the first volley break a brick each for 10 and 20, and the second volley
    // starts again at 10. That makes 40 of the target 60, about 67 percent and so two stars.
    EXPECT_EQ(screen.mScore->text(), "40");
    EXPECT_TRUE(screen.mStars[1]->active());
    EXPECT_FALSE(screen.mStars[2]->active());

    game.restart();
    const DataGameLevel& saved = DataProgressLevel::Instance().GetDataGameLevel(0);
    EXPECT_EQ(saved.level_score, 40) << "the combo starts over with each row";
    EXPECT_EQ(saved.level_star, 2);
}

TEST(LevelGame, LaterRowsComeInAtTheTopAndMustBeClearedToo) {
    std::vector<std::string> picture(16, ".");
    picture.front() = "3";
    // String 5 of 16 is row 10, the topmost of the eleven opening rows. Once its brick is gone the
    // field is empty while row 15 still waits above, and that must not count as a win.
    picture[5] = "1";
    TestGame game(experienced());
    const UIGameLevel& screen = startLevel(game, levelOf(picture, 1, 100, 105));
    EXPECT_EQ(screen.mRemainRow->text(), "Row 11/16");
    // Five turns bring in rows 11 to 15.
    for (int volley = 0; volley < 5; ++volley)
        playVolley(game);
    const NewBrick& last = *screen.mBoard->GetBrick(15, 5);
    // The level id is 105 and this is row 15, so the rank of 3 is doubled.
    EXPECT_EQ(last.mRank, 6);
    EXPECT_EQ(last.node().worldPosition(), field::restingPosition(0, 5));
    EXPECT_EQ(screen.mRemainRow->text(), "");
    EXPECT_FALSE(screen.GetBoardFinishGame());
}

TEST(LevelGame, TheLowestSafeRowWarnsAndTheNextEndsTheGameUntilAContinue) {
    TestGame game(experienced());
    UIGameLevel& screen = startLevel(game, levelWithBottomRow("9 $ . . . . . . . . 9"));
    playVolley(game);
    game.wait(0.1);
    EXPECT_FALSE(screen.mGameOver);
    // The warning makes the numbers in the lowest row pulse. The short wait lets that start, and
    // the row above must stay at its normal scale.
    EXPECT_GT(screen.mBoard->GetBrick(0, 0)->mRankText->node().scale().x, 1);
    EXPECT_EQ(screen.mBoard->GetBrick(1, 4)->mRankText->node().scale().x, 1);

    playVolley(game);
    EXPECT_TRUE(screen.GetPauseState());
    EXPECT_EQ(screen.gameOverFloorIndex, 0);
    // The item that reached the line with its row is removed without being collected, so it pays
    // no coins.
    EXPECT_EQ(game.find<Item>(), nullptr);
    EXPECT_EQ(game.coins(), 0);

    screen.GameContinue();
    screen.topmost().Close(false);
    // Rows 0 to 2 are cleared, which leaves three turns' room above the dead line.
    EXPECT_EQ(screen.mBoard->GetLowestBrickRow(), 3);
    EXPECT_FALSE(screen.mShooter->IsBusy());
}

TEST(LevelGame, NothingOfAGameOutlivesItsTeardown) {
    using Moment = bool (*)(const UIGameLevel&);
    // Each case names a moment with a routine still pending. The game is stopped there, plus the
    // extra delay, and replaced by a new one.
    const struct {
        const char* what;
        DataLevel level;
        // The game over comes with the second volley, so that case needs one played in advance.
        int volleysBefore;
        Moment moment;
        double later;
    } cases[] = {
        {"balls sliding", levelOf({"99"}, 3), 0, [](auto& s) { return !s.mShooter->mRecycleBalls.empty(); },
         0},
        {"the resting ball sliding", levelOf({"99"}), 0,
         [](auto& s) { return !s.mShooter->mRecycleBalls.empty(); }, 0.7},
        {"the row moving", levelOf({"99"}), 0, [](auto& s) { return s.GetBoardMoving(); }, 0.35},
        {"the wait for the win", levelOf({"1"}), 0, [](auto& s) { return !s.mShooter->IsVolleyUnderWay(); },
         0.1},
        {"the wait for the game over", levelWithBottomRow("9 . ."), 1, [](auto& s) { return s.mGameOver; },
         0.1},
    };
    TestGame game(experienced());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        UIGameLevel& screen = startLevel(game, each.level);
        for (int volley = 0; volley < each.volleysBefore; ++volley)
            playVolley(game);
        shoot(game, 90);
        ASSERT_TRUE(game.waitUntil([&] { return each.moment(screen); }));
        game.wait(each.later);

        // The new level is set before the retry, and its lone 5 looks like none of the old boards.
        game.control().SetCurrentGameLevel(levelOf({"5"}));
        screen.GameRetry();
        // Long enough for a leftover routine to act on the new game, where it would show as a busy
        // shooter, a win, a shifted brick or a score.
        game.wait(3);
        EXPECT_FALSE(screen.mShooter->IsBusy());
        EXPECT_FALSE(isWon(0));
        EXPECT_EQ(screen.mBoard->GetBrick(0, 5)->node().worldPosition(), field::restingPosition(0, 5));
        EXPECT_EQ(screen.mScore->text(), "0");
    }
}

TEST(LevelGame, CellsWithoutAValueOrWithAnEndlessCodeAreEmpty) {
    TestGame game(experienced());
    // Commas part the rows and semicolons the cells. Only the first cell becomes a brick: the
    // second has the value 0, the third the code 19, the fourth no value, and the second row has
    // no values at all.
    const Board& board =
        *startLevel(game, {.ball_count = 1, .brick_type = "1;1;19;1,1;1", .brick_value = "4;0;4"}).mBoard;
    EXPECT_EQ(board.node().getAll<NewBrick>().size(), 1U);
    EXPECT_EQ(board.GetBrick(0, 0)->mRank, 4);
}

TEST(LevelGame, ALevelThatDoesNotParseIsLoggedAndNotStarted) {
    TestGame game(experienced());
    UIGameLevel& screen = startLevel(game, levelOf({"9"}));
    const int games = DataStatistics::Instance().playTimes();
    // The x is not a number, so the level is refused as a whole rather than started with the cells
    // that can be read.
    game.control().SetCurrentGameLevel({.ball_count = 1, .brick_type = "1;x", .brick_value = "1;1"});
    screen.GameRetry();
    game.settle();
    EXPECT_EQ(game.logged("cannot start level 1"), 1);
    // A refused level must not count as a game played.
    EXPECT_EQ(DataStatistics::Instance().playTimes(), games);
    EXPECT_FALSE(screen.IsShow());
    EXPECT_TRUE(game.shows("Quests"));
}

TEST(LevelGame, TheFirstGameOpensTheGuideAndTheBackKeyPauses) {
    // Without experienced() the player is new, which is what opens the guide.
    TestGame game;
    startLevel(game, levelOf({"9"}));
    EXPECT_TRUE(game.control().uiGuide);
    game.back();
    game.settle();
    // The first back key closes only the guide; it takes a second one to pause.
    EXPECT_FALSE(game.control().uiGuide || game.control().uiPause);
    game.back();
    EXPECT_TRUE(game.control().uiPause);
}

TEST(LevelGame, ReportsEachTurnOfEventsUnderTheLevelsNumber) {
    TestGame game(experienced());
    DataLevel level = levelWithBottomRow("9 . 9");
    // Ids count from zero while reports use the number the player sees, so 7 is reported as 8.
    level.level_id = 7;
    UIGameLevel& screen = startLevel(game, level);
    EXPECT_EQ(progressions(game, "Start", 8), 1);
    playVolley(game);
    playVolley(game);
    EXPECT_EQ(progressions(game, "Fail", 8), 2) << "one for each brick on the line";
    // Two bricks reach the line together, yet the sound plays once.
    EXPECT_EQ(game.audio.count("hit_dead_line"), 1);

    screen.GameContinue();
    screen.topmost().Close(false);
    EXPECT_EQ(reported(game, "LevelModeGameContinue:8"), 1);

    game.control().SetCurrentGameLevel(levelOf({"1"}, 1, 100, 7));
    screen.GameRetry();
    EXPECT_EQ(reported(game, "LevelModeGameRetry:8"), 1);
    EXPECT_EQ(progressions(game, "Start", 8), 2);
    // The retry has to finish setting up its board before the next volley can be fired.
    waitForTurn(game);
    playVolley(game);
    EXPECT_EQ(progressions(game, "Complete", 8), 1);
}

TEST(LevelGame, EachStarSoundsOnceInEveryGameAndTheBarStopsShortOfItsFrame) {
    TestGame game(experienced());
    // The 99 above keeps the board from being cleared, so the level is not won and can be retried.
    UIGameLevel& screen = startLevel(game, levelOf({"99", "1 1 1 1 1 R1 1 1 1 1 1"}));
    for (int games = 1; games <= 2; ++games) {
        game.wait(1);
        // A score of 0 already earns the first star, which sounds at the start: 1 in the first
        // game, then 3 + 1 = 4 in the second.
        EXPECT_EQ(game.audio.count("get_star"), 3 * games - 2);
        playVolley(game);
        game.wait(1);
        EXPECT_EQ(game.audio.count("get_star"), 3 * games);
        // Eleven bricks fall in one combo worth 10, 20 and so on up to 110, and 10 * 66 is 660.
        EXPECT_EQ(screen.mScore->text(), "660");
        EXPECT_FLOAT_EQ(screen.mStarProgressImage->size().x, 0.98F * screen.mStarProgressBar->size().x);
        screen.GameRetry();
    }
}

} // namespace
} // namespace tavorin::test

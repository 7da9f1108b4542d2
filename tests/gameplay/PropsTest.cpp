/*
 * Checks when a prop may be used, what it costs and what it does to the bricks, up to winning the
 * level. EachProp runs the same tests for the four props of the table at its end and judges the
 * effect by the sum of the bricks left after a one-ball volley. The later tests build their own
 * games, and some call the board directly to reach the timing and win rules without the buttons.
 */
#include "core/stores/DataProgressLevel.h"
#include "engine/ui/Text.h"
#include "gameplay/board/LevelRules.h"
#include "gameplay/game/UIPropManage.h"
#include "gameplay/pieces/NewBrick.h"
#include "screens/prompts/UITipPayConfirm.h"
#include "support/Analytics.h"
#include "support/Play.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

// Ids start at 0, so winning 14 levels completes ids 0 to 13 and makes number 15 the next one.
void winLevels(int count) {
    for (int id = 0; id < count; ++id)
        DataProgressLevel::Instance().CompleteGameLevel(id, 1, 10);
}

struct PropCase {
    Prop prop;
    RewardType reward;
    int openLevel;
    int price;
    /// The sum of the two bricks after one use and a volley of one ball; without a prop it is 207.
    int sumAfter;
    std::string event;
};

class EachProp : public testing::TestWithParam<PropCase> {
protected:
    // Takes the level number as the player sees it, which is one more than the id. The 199 stands
    // in the ball's path and the 9 one column to its left, so a plain volley takes one off the
    // 199: 208 becomes 207.
    void startLevelNumber(int number) {
        winLevels(number - 1);
        startLevel(game, levelOf({"199", "9 . ."}, 1, 100, number - 1));
    }

    int sumAfterVolley() {
        playVolley(game);
        int sum = 0;
        for (const NewBrick* brick : screen.node().getAll<NewBrick>())
            sum += brick->mRank;
        return sum;
    }

    // termsOf supplies a pointer to the member function that reads this prop's count, so the same
    // tests serve four different counters.
    static int owned() { return (DataProps::Instance().*termsOf(GetParam().prop).owned)(); }

    // The order of these members matters: the screen is taken from the game and the button from
    // the screen. Both references are bound before a level starts, so they rely on startLevel
    // reusing the same screen.
    TestGame game{experienced(withCoins(120))};
    UIGameLevel& screen = *game.control().uiGameLevel;
    UIPropManage& button = *screen.PropButton(GetParam().prop);
};

// Owning the prop does not open it early. The sum of 207 proves that the tap changed nothing on
// the board.
TEST_P(EachProp, IsLockedBeforeItsLevelEvenWhenOwned) {
    grantReward(GetParam().reward, 1);
    startLevelNumber(GetParam().openLevel - 1);
    game.tap(button);
    EXPECT_TRUE(game.shows("From stage " + std::to_string(GetParam().openLevel)));
    EXPECT_EQ(sumAfterVolley(), 207);
}

TEST_P(EachProp, IsFreeInItsLevel) {
    grantReward(GetParam().reward, 1);
    startLevelNumber(GetParam().openLevel);
    // The prop's introduction opens by itself in this level and has to be closed before the button
    // can be tapped.
    ASSERT_TRUE(game.control().uiTipProp);
    game.back();
    game.wait(1.5);
    game.tap(button);
    EXPECT_EQ(sumAfterVolley(), GetParam().sumAfter);
    EXPECT_EQ(button.mExchangeText->plainText(), "Free");
    // A free use leaves the owned one untouched.
    EXPECT_EQ(owned(), 1);
}

TEST_P(EachProp, UsesOneOwnedForOneVolley) {
    grantReward(GetParam().reward, 2);
    startLevelNumber(GetParam().openLevel + 1);
    EXPECT_EQ(button.mExchangeText->text(), "x 2");
    game.tap(button);
    game.tap(button);
    EXPECT_EQ(owned(), 1) << "the cover takes the second tap";
    EXPECT_EQ(sumAfterVolley(), GetParam().sumAfter);
    // One less than the first volley, and no more, means that the effect has ended: extra balls
    // give 157 and then 156, not 106.
    EXPECT_EQ(sumAfterVolley(), GetParam().sumAfter - 1);
    game.tap(button);
    // The third tap spends the last one, and the button then offers to sell.
    EXPECT_TRUE(button.mBuyGameObject->active());
}

// A reward undone, as a late open undoes a quest that the file had claimed, takes back only what is in hand.
TEST_P(EachProp, ARewardTakenBackLeavesWhatWasUsedMeanwhileUsed) {
    // With two granted and one used, taking back two has to stop at 0 and not reach -1.
    grantReward(GetParam().reward, 2);
    startLevelNumber(GetParam().openLevel + 1);
    game.tap(button);
    EXPECT_EQ(sumAfterVolley(), GetParam().sumAfter);
    takeBackReward(GetParam().reward, 2);
    EXPECT_EQ(owned(), 0);
}

// Nothing is owned here, so the tap leads to the payment prompt. Paying also applies the prop, as
// the volley shows its effect without another tap.
TEST_P(EachProp, IsBoughtWithCoins) {
    startLevelNumber(GetParam().openLevel + 1);
    game.tap(button);
    game.waitFor<UITipPayConfirm>().PayConfirm();
    game.settle();
    EXPECT_EQ(screen.mCoin->text(), std::to_string(120 - GetParam().price));
    EXPECT_EQ(reported(game, GetParam().event + ":" + std::to_string(GetParam().openLevel + 1)), 1);
    EXPECT_EQ(sumAfterVolley(), GetParam().sumAfter);
}

// The sums start from 199 + 9. Halving rounds up to 100 + 5, and the ball leaves 104; cutting the
// lowest row removes the 9 and leaves 198; 51 balls leave 157; two trips of one ball leave 206.
// The test names are the event names without "Buy".
INSTANTIATE_TEST_SUITE_P(
    Props, EachProp,
    testing::Values(PropCase{Prop::CutValue, RewardType::CutValue, 15, 100, 104, "BuyBricksCutValue"},
                    PropCase{Prop::CutRow, RewardType::CutRow, 30, 100, 198, "BuyBricksCutRow"},
                    PropCase{Prop::AddBalls, RewardType::Addball, 20, 50, 157, "BuyExtraBalls"},
                    PropCase{Prop::DoubleLife, RewardType::DoubleLife, 35, 50, 206, "BuyDoubleLifeBalls"}),
    [](const auto& info) { return info.param.event.substr(3); });

TEST(Props, BreakingTheLastRowWinsButNotOnceItHasReachedTheDeadLine) {
    std::vector<std::string> picture(11, ".");
    // The brick stands beside the ball's path, so volleys only bring it down. After one volley it
    // can still be cut; the second takes it to the dead line.
    picture.back() = "9 . .";
    for (const bool tooLate : {false, true}) {
        TestGame game(experienced());
        winLevels(30);
        grantReward(RewardType::CutRow, 1);
        const UIGameLevel& screen = startLevel(game, levelOf(picture));
        playVolley(game);
        if (tooLate) {
            shoot(game, 90);
            ASSERT_TRUE(game.waitUntil([&] { return screen.mGameOver; }));
        }
        game.tap(*screen.mBricksCutRowProp);
        game.wait(1);
        EXPECT_EQ(static_cast<bool>(game.control().uiLevelWin), !tooLate);
        // A tap after the end must not use up the prop.
        EXPECT_EQ(DataProps::Instance().GetBrickCutRow(), tooLate ? 1 : 0);
    }
}

TEST(Props, CuttingTheLastBricksWinsOnceEveryRowIsInEvenBeforeAVolley) {
    // Both boards are empty after the cut. The larger picture still has one row to come, and that
    // alone holds back the win, even though the row has no bricks.
    for (const auto& [rows, wins] : {std::pair{kOpeningRows, true}, {kOpeningRows + 1, false}}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        std::vector<std::string> picture(rows, ".");
        picture.back() = "9 . 9";
        TestGame game(experienced());
        UIBoardLevel& board = *startLevel(game, levelOf(picture)).mBoard;
        board.PropBricksCutRow();
        game.wait(1);
        ASSERT_FALSE(board.GetLowestBrickRow()) << "the prop took the only bricks";
        EXPECT_EQ(board.CheckFinishGame(), wins);
        EXPECT_EQ(static_cast<bool>(game.control().uiLevelWin), wins);
    }
}

TEST(Props, TheBoardCanPlayAnEffectBeforeItsProps) {
    TestGame game(experienced());
    UIBoardLevel& board = *startLevel(game, levelOf({"1 5", "9"})).mBoard;
    board.PropBricksCutValue();
    board.PropBricksCutRow();
    // Both cuts wait for their effects, so the lowest row is still there right after the calls.
    EXPECT_EQ(board.GetLowestBrickRow(), 0);
    game.wait(1);
    EXPECT_EQ(board.GetLowestBrickRow(), 1);
    // Halving rounds up, so a 1 stays 1 instead of breaking, and a 5 becomes 3.
    EXPECT_EQ(board.GetBrick(1, 4)->mRank, 1);
    EXPECT_EQ(board.GetBrick(1, 5)->mRank, 3);
}

} // namespace
} // namespace tavorin::test

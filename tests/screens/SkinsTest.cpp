/*
 * Plays the ball skin screen through whole games, from the first tap to the ball that is shot.
 * Each test starts a game from a scenario, opens the grid, taps a cell and pays in coins, by a
 * video or by progress. The outcome is read from the stored state, the marks on the cells, the
 * coins and the analytics. expectBallsWear() ends the successful paths by comparing a real ball's
 * sprite with the chosen skin.
 */
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataTheme.h"
#include "engine/ui/Image.h"
#include "gameplay/pieces/NewBall.h"
#include "screens/levels/UILevel.h"
#include "screens/lists/PagedList.h"
#include "screens/skins/UISkin.h"
#include "screens/skins/UISkinItem.h"
#include "screens/skins/UITipNewSkin.h"
#include "screens/skins/UITipSkinPayConfirm.h"
#include "support/Analytics.h"
#include "support/Play.h"
#include "support/Videos.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

constexpr int kVideoSkin = 1;
constexpr int kSkinFor50Coins = 2;
constexpr int kSkinFor10Levels = 3;

// Settles after the tap, so that whatever the cell opens or selects is in place before the caller
// taps or checks again.
void tapCell(TestGame& game, int id) {
    game.tap(skinCell(id));
    game.settle();
}

int stateOf(int id) {
    return DataTheme::Instance().GetDataThemeState(id);
}

/// Shoots, and again after a restart.
void expectBallsWear(TestGame& game, int id) {
    // The second pass can succeed only if the selection was stored, since the restart drops what
    // the running game held.
    for (const bool restarted : {false, true}) {
        if (restarted)
            game.restart();
        startLevel(game, levelOf({"9"}));
        shoot(game, 90);
        // The assertion guards the dereference below. On failure it leaves only this helper, and
        // the calling test goes on.
        ASSERT_TRUE(game.waitUntil([] { return TestGame::find<NewBall>() != nullptr; }));
        EXPECT_EQ(game.find<NewBall>()->mFace->sprite,
                  game.control().mSkins.at(static_cast<std::size_t>(id)));
    }
}

TEST(Skins, CoinsBuyASkinOnceAndTheBallsWearIt) {
    TestGame game(experienced(withCoins(50)));
    openSkins(game);
    tapCell(game, kSkinFor50Coins);
    EXPECT_TRUE(game.shows("Orange Ball"));
    game.tap("Unlock");
    // This tap comes before settle(), while the first purchase is still being played out. One
    // analytics event below shows that it did not buy again.
    game.tap("Unlock");
    game.settle();

    EXPECT_EQ(game.coins(), 0);
    EXPECT_TRUE(game.shows("+ 0"));
    EXPECT_TRUE(skinCell(kSkinFor50Coins).mSelected->active());
    // Skin 0 was worn until now. It loses the selection but stays owned.
    EXPECT_TRUE(skinCell(0).mOpen->active());
    // The reported number is one above the skin's id: skin 2 is sent as 3, and skin 1 as 2.
    EXPECT_EQ(reported(game, "BallSkinUnlocked:3"), 1);
    expectBallsWear(game, kSkinFor50Coins);
}

TEST(Skins, OneCoinShortBuysNothing) {
    TestGame game(withCoins(49));
    openSkins(game);
    tapCell(game, kSkinFor50Coins);
    game.tap("Unlock");
    game.settle();
    EXPECT_TRUE(game.control().uiNoStars);
    // Going back three times, settling in between, has to end on the level screen with the 49
    // coins untouched.
    for (int view = 0; view < 3; ++view) {
        game.back();
        game.settle();
    }
    EXPECT_TRUE(game.control().uiLevel->IsShow());
    EXPECT_EQ(game.coins(), 49);
    EXPECT_EQ(stateOf(kSkinFor50Coins), DataTheme::kLocked);
}

TEST(Skins, OnlyAFinishedVideoUnlocksASkin) {
    TestGame game(experienced());
    openSkins(game);
    tapCell(game, kVideoSkin);
    game.tap("Watch to unlock");
    skipVideo(game);
    EXPECT_EQ(stateOf(kVideoSkin), DataTheme::kLocked);

    // A skipped video leaves the skin locked but still on offer, so the same path is taken again
    // from the cell.
    tapCell(game, kVideoSkin);
    game.tap("Watch to unlock");
    watchVideo(game);
    EXPECT_TRUE(skinCell(kVideoSkin).mSelected->active());
    // The finished video is spent on the skin and does not also earn coins.
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(reported(game, "BallSkinUnlocked:2"), 1);
    expectBallsWear(game, kVideoSkin);
}

TEST(Skins, TheTenthLevelUnlocksItsSkinAtTheNextStart) {
    TestGame game(experienced(withProgress(9)));
    openSkins(game);
    tapCell(game, kSkinFor10Levels);
    game.tap("Solve  10  Stage");
    game.settle();
    // Tapping the condition is no way round it: no dialog to pay opens.
    EXPECT_FALSE(game.control().uiSkinPayConfirm);
    EXPECT_EQ(stateOf(kSkinFor10Levels), DataTheme::kLocked);
    EXPECT_EQ(game.coins(), 0);

    // Index 9 counts from zero, so this is the tenth level. The skin is granted when the game
    // starts, hence the restart before looking.
    DataProgressLevel::Instance().CompleteGameLevel(9, 1, 1);
    game.restart();
    openSkins(game);
    tapCell(game, kSkinFor10Levels);
    // A further tap on the cell must leave the skin selected.
    tapCell(game, kSkinFor10Levels);
    EXPECT_TRUE(skinCell(kSkinFor10Levels).mSelected->active());
    expectBallsWear(game, kSkinFor10Levels);
}

TEST(Skins, TheNoticeSelectsOnlyOnYesAndTheGridOpensAtTheSelection) {
    constexpr int kSkinInRow6 = 18;
    TestGame game;
    // "Close" comes first, while skin 0 is still worn. In the other order, skin 18 would already
    // be selected and a wrong selection could not be told.
    for (const auto& [answer, worn] : {std::pair{"Close", 0}, {"Use it", kSkinInRow6}}) {
        game.control().ShowTipNewSkin(kSkinInRow6);
        game.waitFor<UITipNewSkin>();
        game.tap(answer);
        game.settle();
        EXPECT_EQ(DataTheme::Instance().GetCurrentThemeId(), worn);
    }

    openSkins(game);
    const PagedList& list = *game.control().uiSkin->mScrollController;
    // The list starts scrolled down by four rows, each a cell's height plus the spacing, so cells
    // 0 and 38 both lie outside the view and have their content switched off.
    EXPECT_EQ(list.GetPages().front()->position().y,
              4 * (list.verticalItemHeight + list.verticalitemHeightSpacing));
    EXPECT_TRUE(game.shows("In use"));
    EXPECT_FALSE(skinCell(0).mContent->active());
    EXPECT_FALSE(skinCell(38).mContent->active());

    game.drag({0, -400}, {0, 400}, 4);
    game.wait(3);
    EXPECT_TRUE(skinCell(38).mLock->activeInScene());
    // The drag passed over locked cells, and none of them may take it for a tap.
    EXPECT_FALSE(game.control().uiSkinPayConfirm);
}

} // namespace
} // namespace tavorin::test

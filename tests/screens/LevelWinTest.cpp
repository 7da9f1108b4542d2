/*
 * Wins levels by taps and shots, then checks what the win dialog shows, what it pays and where it
 * leads. winLevel prepares the progress, plays a one-brick level and hands back the dialog, so the
 * tests that use it start once its animations have run. Coins and prop counts are compared before
 * and after, with the ad either played through watchVideo or scripted as watched. The last test
 * plays nothing and asks Milestone directly for a level's place in its block and for the gift at
 * the block's end.
 */
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataProps.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "kit/clients/local/AdScript.h"
#include "screens/levels/UILevel.h"
#include "screens/levels/UITipGameLevel.h"
#include "screens/results/UILevelWin.h"
#include "support/AdSetup.h"
#include "support/Analytics.h"
#include "support/Play.h"
#include "support/Videos.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavorin::test {
namespace {

/// Wins the level of that number with one brick, worth 10 points, and waits until the dialog has played out.
UILevelWin& winLevel(TestGame& game, int number, int targetScore = 10) {
    // Levels are numbered from 1 but stored from 0: for number 20 this finishes indexes 0 to 18,
    // and index 19 is the one played.
    for (int level = 0; level < number - 1; ++level)
        DataProgressLevel::Instance().GetDataGameLevel(level).level_state = Define::isFinish;
    startLevel(game, levelOf({"1"}, 1, targetScore, number - 1));
    // Some levels introduce a prop.
    if (game.control().uiTipProp) {
        // The back key closes the tip, and the shot has to wait until the turn is the player's
        // again.
        game.back();
        game.settle();
        waitForTurn(game);
    }
    shoot(game, 90);
    UILevelWin& dialog = game.waitFor<UILevelWin>();
    game.wait(2);
    return dialog;
}

TEST(LevelWin, ANewPlayerGoesFromHomeThroughTheFirstWinToTheNextTip) {
    TestGame game({}, {levelOf({"1"}, 1, 10), levelOf({"2"}, 1, 10, 1)});
    game.tap("Play");
    game.waitFor<UILevel>();
    game.tap("1");
    game.waitFor<UITipGameLevel>();
    game.tap("Play");
    game.waitFor<UIGameLevel>();
    ASSERT_TRUE(game.control().uiGuide);
    game.back();
    game.settle();
    waitForTurn(game);
    game.audio.clear();
    shoot(game, 90);

    game.waitFor<UILevelWin>();
    EXPECT_TRUE(game.shows("Stage  1  Completed"));
    // This tap and the back key come as soon as the dialog appears, and neither may close it. The
    // same tap after the wait does lead on.
    game.tap("Next");
    game.back();
    game.wait(1.5);
    ASSERT_TRUE(game.control().uiLevelWin) << "it is left too early, or by the back key";
    EXPECT_FALSE(game.shows("x2"));
    EXPECT_EQ(game.audio.count("game_win"), 1);
    EXPECT_EQ(reported(game, "GameWinScore"), 1);
    EXPECT_EQ(reported(game, "GameWinStar"), 1);

    game.tap("Next");
    EXPECT_EQ(game.waitFor<UITipGameLevel>().mlevelId->text(), "Stage  2");
    game.tap("Play");
    game.waitFor<UIGameLevel>();
    EXPECT_TRUE(game.shows("Stage 2"));
}

TEST(LevelWin, ShowsAStarForEachWholeThirdOfTheTarget) {
    // The brick gives 10 points. A third of 31 is 10.33, so no star is earned; a third of 16 is
    // 5.33, which fits once; a third of 2 would fit 15 times, but the count stops at 3.
    for (const auto& [target, stars] : {std::pair{31, 0}, {16, 1}, {2, 3}}) {
        TestGame game(experienced());
        const UILevelWin& dialog = winLevel(game, 1, target);
        EXPECT_EQ(std::ranges::count_if(dialog.mStarAnimations,
                                        [](const auto& star) { return star->node().active(); }),
                  stars)
            << target;
    }
}

TEST(LevelWin, AMilestoneGiftIsPaidOnceAndDoubledOnceByVideo) {
    TestGame game(experienced());
    const int before = game.coins();
    EXPECT_EQ(winLevel(game, 20).mProcess->size().x, UILevelWin::kBarLength);
    EXPECT_EQ(game.coins(), before + 50);

    game.tap("x2");
    watchVideo(game);
    EXPECT_EQ(game.coins(), before + 100);
    // From here on an ad that still started would count as watched, and the total checked after
    // the restart would come out too high.
    ZQ::adScript().show = ZQ::AdScript::Show::Watched;
    game.tap("x2");
    game.settle();

    game.restart();
    // The level is already finished in the saved data, so this win is a repeat and brings neither
    // gift nor offer.
    winLevel(game, 20);
    EXPECT_FALSE(game.shows("x2"));
    EXPECT_EQ(game.coins(), before + 100);
    game.tap("Next");
    game.wait(3);
    EXPECT_TRUE(game.control().uiLevel->IsShow());
    EXPECT_FALSE(game.control().uiTipGameLevel);
}

TEST(LevelWin, ADoubleTapOnTheOfferDoesNotTripleTheGift) {
    TestGame game(withKitConfig(allAdsOf({"admob"}), experienced()));
    ZQ::adScript().show = ZQ::AdScript::Show::Watched;
    winLevel(game, 20);
    // Read after the win, so the gift itself is already included: 50 more is one doubling, 100
    // more would be two.
    const int before = game.coins();
    game.tap("x2");
    game.tap("x2");
    game.wait(3);
    EXPECT_EQ(game.coins(), before + 50);
}

TEST(LevelWin, ASkinGiftOpensItsTipInPlaceOfTheVideoOffer) {
    TestGame game(experienced());
    winLevel(game, 10);
    EXPECT_TRUE(game.control().uiNewSkin);
    EXPECT_FALSE(game.shows("x2"));
}

TEST(LevelWin, AVideoThatOutlivesTheDialogStillPays) {
    TestGame game(experienced());
    const int before = DataProps::Instance().GetBrickCutValue();
    UILevelWin& dialog = winLevel(game, 40);
    game.tap("x2");
    // The dialog closes while its ad is still open, so the reward must not depend on the dialog.
    // The 2 props expected are the gift and its doubling, since the count was read before the win.
    dialog.Close(false);
    watchVideo(game);
    EXPECT_EQ(DataProps::Instance().GetBrickCutValue(), before + 2);
}

TEST(Milestone, AFirstClearThatEndsABlockStaysInIt) {
    const TestEngine engine;
    struct Case {
        int completed;
        bool firstClear;
        int place;
        int fullGift;
    };
    // A block has 20 levels, so 47 is 7 into the third. 100 ends the fifth block and also borders
    // the sixth: just cleared, it is place 20 with the fifth block's gift; otherwise it is place 0
    // with the gift of the next. 0 stays at place 0 even as a first clear.
    for (const Case& each : {Case{13, true, 13, DataLevelGift::kCoins},
                             {100, true, 20, DataLevelGift::kDoubleLife},
                             {100, false, 0, DataLevelGift::kCoins},
                             {47, false, 7, DataLevelGift::kCutRow},
                             {0, true, 0, DataLevelGift::kCoins}}) {
        const Milestone milestone = Milestone::at(each.completed, each.firstClear);
        EXPECT_EQ(milestone.relativeFinishLevel, each.place) << each.completed;
        EXPECT_EQ(milestone.full.type, each.fullGift) << each.completed;
    }
}

} // namespace
} // namespace tavorin::test

/*
 * Leaves games by different buttons, or wins them in a row, and counts the interstitials that
 * open. Each test sets the pace with anInterstitialEvery and builds its AdGame with ads that
 * finish at once, so that a break does not hold up the play after it. The count is read after a
 * wait of three seconds, which gives a break time to open.
 */
#include "core/stores/DataStatistics.h"
#include "kit/AdGame.h"
#include "screens/results/UILevelWin.h"
#include "support/Play.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

const ZQ::AdScript kAdsEndAtOnce{.show = ZQ::AdScript::Show::Watched};

KitConfig anInterstitialEvery(int games) {
    return allAdsOf({"admob"}, {{"full_opts_extra", "times=" + std::to_string(games)}});
}

TEST(AdBreaks, ComeWithTheExitsThatEndAGameExceptTheRetryOfALostLevel) {
    struct Case {
        const char* dialog;
        bool endless;
        void (UIControl::*open)();
        const char* button;
        int breaks;
    };
    for (const Case& each : {Case{"pause", false, &UIControl::ShowPause, "Continue", 0},
                             {"pause", false, &UIControl::ShowPause, "Retry", 1},
                             {"pause", true, &UIControl::ShowPause, "Home", 1},
                             {"level lose", false, &UIControl::ShowLevelLose, "Retry", 0},
                             {"level lose", false, &UIControl::ShowLevelLose, "Icons/home", 1},
                             {"endless lose", true, &UIControl::ShowEndlessLose, "Retry", 1},
                             {"endless lose", true, &UIControl::ShowEndlessLose, "Icons/home", 1}}) {
        SCOPED_TRACE(testing::Message() << each.button << " in " << each.dialog);
        AdGame game(anInterstitialEvery(1), kAdsEndAtOnce, experienced());
        if (each.endless)
            startEndless(game);
        else
            startLevel(game, levelOf({"9"}));
        // Opened straight through the scene controller, so no game has to be lost first.
        std::invoke(each.open, game.control());
        game.settle();
        game.tap(each.button);
        game.wait(3);
        EXPECT_EQ(game.count(ZQ::AdEvent::interstitial_opened), each.breaks);
    }
}

TEST(AdBreaks, FollowEveryOtherWinWhenPacedByTwoGames) {
    AdGame game(anInterstitialEvery(2), kAdsEndAtOnce, experienced());
    for (int win = 0; win < 4; ++win) {
        startLevel(game, levelOf({"1"}));
        shoot(game, 90);
        game.waitFor<UILevelWin>();
        game.wait(3);
        // An even number of games played expects one break and an odd number none: 2 games give 1
        // - 0 = 1, 3 games give 1 - 1 = 0.
        EXPECT_EQ(game.count(ZQ::AdEvent::interstitial_opened),
                  1 - DataStatistics::Instance().playTimes() % 2);
        // Every round expects nought or one, not a running total, so the events of this win must
        // be gone before the next.
        game.take();
        game.tap("Next");
        game.wait(3);
    }
}

} // namespace
} // namespace tavorin::test

/*
 * Plays games until a brick reaches the dead line, then leaves the dialogs by their buttons, by a
 * video or by waiting, and checks whether play resumes and what it costs. loseLevel and
 * playToTheDeadLine bring a dialog up; expectPlayGoesOn ends the cases in which the game is saved
 * or restarted.
 */
#include "core/stores/DataStatistics.h"
#include "core/stores/DataUser.h"
#include "engine/ui/Image.h"
#include "kit/clients/local/PlaceholderAd.h"
#include "screens/home/UIHome.h"
#include "screens/levels/UILevel.h"
#include "screens/results/ContinueDialog.h"
#include "screens/results/UIEndlessLose.h"
#include "screens/results/UILevelLose.h"
#include "support/Analytics.h"
#include "support/Play.h"
#include "support/Videos.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

/// Shoots until a brick reaches the dead line and its dialog is up.
void playToTheDeadLine(TestGame& game) {
    // The limit stops a game that is never lost from looping for ever.
    for (int volley = 0; volley < 200 && !game.control().CurrentGame().mGameOver; ++volley)
        playVolley(game);
    game.waitFor<UIFloatDialog>();
}

UIGameLevel& loseLevel(TestGame& game) {
    UIGameLevel& screen = startLevel(game, levelOf({"999", "999", "999", "999", "999"}));
    playToTheDeadLine(game);
    return screen;
}

void expectPlayGoesOn(TestGame& game) {
    // Seven seconds outlast the countdown of the continue dialog, so one that still ran would have
    // ended the game by now.
    game.wait(7);
    GameScreen& screen = game.control().CurrentGame();
    EXPECT_TRUE(screen.IsShow());
    EXPECT_FALSE(screen.mGameOver);
    EXPECT_FALSE(screen.GetPauseState());
    EXPECT_FALSE(screen.GetShooter().IsBusy());
}

TEST(Continue, TheCountdownStandsStillUnderAVideoWhichSavesTheGame) {
    TestGame game(experienced());
    loseLevel(game);
    const Image& ring = *game.control().uiLevelContinue->mRingImage;
    game.wait(2);
    game.tap("Continue");
    game.waitFor<ZQ::PlaceholderAd>();
    const float left = ring.fillAmount;
    game.wait(20);
    // Twenty seconds are far more than the countdown has. The dialog must still be there before
    // its ring is read again.
    ASSERT_TRUE(game.control().uiLevelContinue);
    EXPECT_EQ(ring.fillAmount, left);

    watchVideo(game);
    expectPlayGoesOn(game);
    EXPECT_EQ(reported(game, "LevelModeGameWatchVideo:true"), 1);
}

TEST(Continue, AVideoSavesAnEndlessRunToo) {
    TestGame game(experienced());
    startEndless(game);
    playToTheDeadLine(game);
    game.tap("Continue");
    watchVideo(game);
    expectPlayGoesOn(game);
    EXPECT_EQ(reported(game, "EndlessModeGameWatchVideo:true"), 1);
}

TEST(Continue, AVideoThatFinishesAfterTheTimeoutStillSavesTheGame) {
    TestGame game(experienced());
    loseLevel(game);
    game.tap("Continue");
    // Closes the dialog and shows the lost level by hand, as the timeout would, while the video
    // still plays.
    game.control().uiLevelContinue->Close(false);
    game.control().ShowLevelLose();
    watchVideo(game);
    expectPlayGoesOn(game);
}

TEST(Continue, IgnoresTheBackKeyWaitsForAPopUpAndThenTimesOut) {
    TestGame game(experienced());
    loseLevel(game);
    game.back();
    makeVideosUnavailable();
    game.tap("Continue");
    // Ten seconds under the pop-up cost the countdown nothing: its dialog is still up 4 seconds
    // after the pop-up is dismissed and gone after 6.5.
    game.wait(10);
    ASSERT_TRUE(game.control().uiVideoUnavailable);
    game.back();
    game.wait(4);
    EXPECT_TRUE(game.control().uiLevelContinue);
    game.wait(2.5);
    EXPECT_TRUE(game.shows("Stage  1  Failed"));
}

TEST(LevelLose, ContinuesForExactlyItsPrice) {
    TestGame game(experienced());
    makeVideosUnavailable();
    // One coin short of the price of 100, so that the single coin added below makes the
    // difference.
    DataUser::Instance().GetUserData().coins = 99;
    loseLevel(game);
    game.tap("Continue");
    game.settle();
    game.tap("Pay");
    game.settle();
    ASSERT_TRUE(game.control().uiNoStars);
    game.back();
    game.settle();
    EXPECT_TRUE(game.control().uiLevelLose);
    EXPECT_EQ(game.coins(), 99);

    DataUser::Instance().AddUserCoins(1);
    game.tap("Pay");
    expectPlayGoesOn(game);
    EXPECT_EQ(game.coins(), 0);
}

TEST(LevelLose, RetriesOnceOrLeavesForLevelSelect) {
    TestGame game(experienced());
    makeVideosUnavailable();
    loseLevel(game);
    const int games = DataStatistics::Instance().playTimes();
    game.tap("Retry");
    // The second tap must not start another game, which would raise the count by two.
    game.tap("Retry");
    expectPlayGoesOn(game);
    EXPECT_EQ(DataStatistics::Instance().playTimes(), games + 1);

    playToTheDeadLine(game);
    game.tap("Icons/home");
    game.waitFor<UILevel>();
}

TEST(EndlessLose, ARecordIsPaidOnceOnEveryWayOut) {
    struct Case {
        std::vector<std::string> taps;
        int bestBefore;
        int gain;
    };
    for (const Case& each : {Case{{"Retry"}, 0, 5},
                             {{"Icons/home"}, 0, 5},
                             {{"Continue", "Pay"}, 0, 5 - 30},
                             {{"Retry"}, 500, 0}}) {
        SCOPED_TRACE(each.taps.front());
        TestGame game(experienced(withCoins(30)));
        DataUser::Instance().SetEndlessModeBestScore(each.bestBefore);
        startEndless(game);
        playToTheDeadLine(game);
        game.waitFor<UIEndlessLose>();
        EXPECT_EQ(game.shows("New record!"), each.bestBefore == 0);

        // Read while the dialog is up, so the gains are those of the way out: a record brings 5
        // and a continue costs 30, which takes 30 coins to 5. A best of 500 is not beaten and
        // brings nothing.
        const int before = game.coins();
        for (const std::string& button : each.taps) {
            game.tap(button);
            game.wait(1);
        }
        EXPECT_EQ(game.coins() - before, each.gain);
        if (each.taps.front() == "Icons/home")
            EXPECT_TRUE(game.control().uiHome->IsShow());
        else
            expectPlayGoesOn(game);
    }
}

} // namespace
} // namespace tavorin::test

/*
 * Drives the pause, options, home and loading screens and checks the outcome in the game control
 * and the data stores. Buttons are tapped by their text or icon path, as a player would find them,
 * and the tests let the dialogs settle before they look at the result. Settings and start counts
 * are checked across a restart, which shows that they were saved. The loading screen is the
 * exception: it is built by hand on the canvas and fed its progress directly.
 */
#include "core/stores/DataSetting.h"
#include "core/stores/DataStatistics.h"
#include "core/stores/DataUser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/UILoadingScene.h"
#include "screens/levels/UILevel.h"
#include "screens/menus/UIOption.h"
#include "screens/menus/UIPause.h"
#include "support/Play.h"
#include "support/Videos.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

UIOption& openOptions(TestGame& game) {
    game.tap("Icons/gear");
    return game.waitFor<UIOption>();
}

TEST(Pause, EveryExitLeadsOnInBothModes) {
    // The order matters: the test takes everything from Left onwards as having left the game.
    enum Outcome { Resumed, Restarted, Left, LeftWithRunKept };
    struct Case {
        bool endless;
        const char* button;
        Outcome outcome;
    };
    for (const Case& each : {Case{false, "Continue", Resumed},
                             {false, "Retry", Restarted},
                             {false, "Home", Left},
                             {true, "Continue", Resumed},
                             {true, "Retry", Restarted},
                             {true, "Home", LeftWithRunKept},
                             {true, "End this run", Left}}) {
        SCOPED_TRACE(testing::Message() << each.button << (each.endless ? " in endless mode" : ""));
        TestGame game(experienced());
        if (each.endless)
            startEndless(game);
        else
            startLevel(game, levelOf({"999"}));
        playVolley(game);
        // Read after the start and the first volley, so that a restart adds exactly 1 and the
        // other exits add 0.
        const int games = DataStatistics::Instance().playTimes();

        // The pause is opened straight after the shot, without waiting for the turn to end.
        shoot(game, 80);
        game.tap("Icons/pause");
        game.waitFor<UIPause>();
        EXPECT_EQ(game.shows("End this run"), each.endless);
        game.tap(each.button);
        game.settle();

        const bool left = each.outcome >= Left;
        EXPECT_EQ(game.control().uiLevel->IsShow(), left);
        EXPECT_EQ(game.control().CurrentGame().IsShow(), !left);
        EXPECT_EQ(DataStatistics::Instance().playTimes() - games, each.outcome == Restarted ? 1 : 0);
        if (left) {
            // Home in endless mode keeps the run, so its data is not empty; ending the run clears
            // it. In level mode no run was begun, so the data is empty there too.
            EXPECT_EQ(DataUser::Instance().GetEndessModeData().endlessModePlayIsEmpty, each.outcome == Left);
        } else {
            // The turn has to come round again, which shows that play really goes on and not just
            // that the dialog is gone.
            waitForTurn(game);
            EXPECT_FALSE(game.control().CurrentGame().GetPauseState());
        }
    }
}

TEST(Pause, TheBackKeyClosesAGuideAndThenTheDialog) {
    TestGame game(experienced());
    startLevel(game, levelOf({"9"}));
    game.back();
    game.waitFor<UIPause>();
    game.tap("Props guide");
    game.settle();
    ASSERT_TRUE(game.control().uiPropsGuide);
    // The first press closes the guide and leaves the game paused; the second closes the pause
    // dialog and play resumes.
    for (const bool stillPaused : {true, false}) {
        game.back();
        game.settle();
        EXPECT_EQ(game.control().uiGameLevel->GetPauseState(), stillPaused);
    }
}

TEST(Options, TheSoundSwitchAndItsIconSurviveARestart) {
    TestGame game;
    game.tap(*openOptions(game).ToggleSound);
    game.settle();
    EXPECT_TRUE(game.shows("Icons/sound-off") && !game.shows("Icons/sound"));
    game.restart();
    EXPECT_FALSE(openOptions(game).ToggleSound->isOn());
    EXPECT_TRUE(game.shows("Icons/sound-off") && !game.shows("Icons/sound"));
    EXPECT_FALSE(DataSetting::Instance().GetGameSound());
    // The first start and the restart make 2.
    EXPECT_EQ(DataStatistics::Instance().appTimes(), 2);
}

TEST(Options, TheAddressesAreSettingsAndAnEmptyPageHidesItsButton) {
    TestGame game({.assets{{"Text/contact.json", R"({"supportMail":"help@example.org","socialPage":""})"}}});
    openOptions(game);
    EXPECT_FALSE(game.shows("Follow us"));
    game.tap("Contact us");
    EXPECT_EQ(game.system.openedUrls,
              std::vector<std::string>{"mailto:help@example.org?subject=Tavorin%20For%20Android&body="});
    // A space becomes %20 and not a plus sign, a real plus is escaped as %2B, and é gives two
    // escapes because it is two bytes in UTF-8.
    EXPECT_EQ(UIOption::MyEscapeURL("a+b &é"), "a%2Bb%20%26%C3%A9");
}

TEST(Home, TheVideoOfferPaysItsCoins) {
    TestGame game;
    const int before = game.coins();
    game.tap("+30");
    watchVideo(game);
    EXPECT_EQ(game.coins(), before + 30);
}

TEST(Loading, CountsOneByOneAndNeverAheadOfTheStartUp) {
    TestGame game;
    auto& screen = game.control().canvas->addChild("Loading").add<UILoadingScene>();
    buildLoadingScene(screen);
    int completions = 0;
    screen.mLoadingCompleteCallback = [&completions] { ++completions; };

    game.control().mLoadingProgress = 60;
    screen.Loading();
    // Three seconds are ample to count to 60, so the text shows that the count waits there for the
    // start-up.
    game.wait(3);
    EXPECT_EQ(screen.uiLoadingProgress->text(), "60%");

    game.control().mLoadingProgress = 100;
    // The 40 points still to go take more than 0.7 seconds and at most 1. A jump straight to 100
    // would have completed by now.
    game.wait(0.7);
    EXPECT_EQ(completions, 0);
    game.wait(0.3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(screen.node().active());
}

} // namespace
} // namespace tavorin::test

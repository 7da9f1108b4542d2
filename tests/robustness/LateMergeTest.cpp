// What the player does while the saves are away counts once when they open late, and every screen shows what
// was kept from the frame after.

#include "core/records/SavedState.h"
#include "core/stores/DataProps.h"
#include "core/stores/DataQuest.h"
#include "core/stores/DataTheme.h"
#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "gameplay/game/UIPropManage.h"
#include "kit/dialogs/ZQCommonMsgDialog.h"
#include "screens/gifts/FreeGift.h"
#include "screens/gifts/UIFreeGift.h"
#include "screens/gifts/UITipDailyLogin.h"
#include "screens/home/UIHome.h"
#include "screens/levels/UILevel.h"
#include "screens/quests/UIQuest.h"
#include "screens/quests/UIQuestItem.h"
#include "screens/results/UILevelWin.h"
#include "screens/skins/UISkin.h"
#include "screens/skins/UISkinItem.h"
#include "support/FolderInItsPlace.h"
#include "support/Play.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Covers the purchases below and is the base of the expected balances: after 50 and 100 coins are
// spent, 850 remain.
constexpr int kCoins = 1000;

/// The file's last moments are played after the copy that this start made, so that only the file holds them;
/// then the game starts again with the file kept out, from the copy or, without one, from nothing.
FolderInItsPlace startWithoutTheFile(TestGame& game, const std::function<void()>& lastMoments,
                                     bool withCopy = true, Greetings greetings = Greetings::Dismissed) {
    // This start makes the copy. What lastMoments does afterwards reaches the file alone, and that
    // difference is what the tests merge.
    game.restart();
    lastMoments();
    // Filled inside the callback of restart, because the file must stay in place for the run that
    // is ending and be gone for the one that begins.
    std::optional<FolderInItsPlace> keptOut;
    game.restart(greetings, [&] {
        keptOut.emplace(game.dataFolder() / "prefs.db");
        if (!withCopy)
            fs::remove(game.dataFolder() / "prefs.db.good");
    });
    // Without this check a test could pass with the file open all along and nothing to merge.
    EXPECT_TRUE(savedStateAway());
    return *keptOut;
}

// Does not open the file itself: it puts it back and waits for the game's own retry. Twice the
// longest pause between retries leaves room for a full one. The extra frame is there because the
// screens show the merged state from the frame after.
void openLate(TestGame& game, const FolderInItsPlace& keptOut) {
    keptOut.putBack();
    ASSERT_TRUE(game.waitUntil([] { return !savedStateAway(); }, 2 * platform::Preferences::kLongestRetry));
    game.frames(1);
}

// The form used on the ball screen and in level select. The home screen shows the bare number.
std::string balance(int coins) {
    return "+ " + std::to_string(coins);
}

TEST(LateMerge, ABallThatTheFileBoughtIsChargedOnceAndTheOpenBallScreenSellsNoneThatItOwns) {
    constexpr int kBoughtInBoth = 2;    // 50 coins
    constexpr int kBoughtInTheFile = 5; // 100 coins
    TestGame game(experienced(withCoins(kCoins)));
    // Both balls are bought after the copy was made, so the run that follows knows of neither
    // purchase and begins with the full 1000 coins.
    const FolderInItsPlace keptOut = startWithoutTheFile(game, [] {
        for (const int skin : {kBoughtInBoth, kBoughtInTheFile})
            ASSERT_TRUE(DataTheme::Instance().BuyTheme(skin));
    });
    ASSERT_EQ(game.coins(), kCoins);
    openSkins(game);
    // Buys again the ball that the file already owns, which leaves 950 coins in this run.
    game.tap(skinCell(kBoughtInBoth));
    game.settle();
    game.tap("Unlock");
    game.settle();
    ASSERT_EQ(game.coins(), kCoins - 50);
    // The file opens while the player is about to buy the ball that it owns.
    game.tap(skinCell(kBoughtInTheFile));
    game.settle();
    ASSERT_TRUE(game.control().uiSkinPayConfirm);

    openLate(game, keptOut);
    // The ball bought on both sides costs its 50 once, and the one that only the file bought costs
    // its 100: 1000 - 50 - 100 = 850. Charging the first ball twice would give 800.
    constexpr int kKept = kCoins - 50 - 100;
    EXPECT_EQ(game.coins(), kKept);
    const UISkin& screen = *game.control().uiSkin;
    EXPECT_EQ(screen.mCoin->plainText(), balance(kKept));
    EXPECT_TRUE(skinCell(kBoughtInTheFile).mOpen->active());
    EXPECT_FALSE(skinCell(kBoughtInTheFile).mLock->active());
    // The confirmation has to go by itself, since the test taps nothing between the merge and this
    // check.
    game.settle();
    EXPECT_FALSE(game.control().uiSkinPayConfirm) << "an owned ball is not offered";
    EXPECT_FALSE(DataTheme::Instance().BuyTheme(kBoughtInTheFile));
    // The same tap that opened the confirmation before the merge now puts the ball on.
    game.tap(skinCell(kBoughtInTheFile));
    game.settle();
    EXPECT_EQ(game.coins(), kKept) << "an owned ball is worn, not sold";
    EXPECT_EQ(DataTheme::Instance().GetCurrentThemeId(), kBoughtInTheFile);
    EXPECT_EQ(screen.mCoin->plainText(), balance(kKept));
    // Starts from the saved file, to show that the merged balance was written and not just
    // displayed.
    game.restart();
    EXPECT_EQ(game.coins(), kKept);
}

TEST(LateMerge, AQuestThatTheFileClaimedPaysOnceAndTheOpenListShowsItClaimed) {
    constexpr std::size_t kCoinQuest = 0; // 50 coins at 50 stars
    constexpr std::size_t kPropQuest = 1; // a double life at 100 stars
    // Sixty levels with three stars make 180, enough for both the 50 and the 100 star quest.
    TestGame game(experienced(withCoins(kCoins, withProgress(60, 3))));
    const FolderInItsPlace keptOut = startWithoutTheFile(game, [] {
        DataQuest::Instance().GetQuestList();
        for (const std::size_t quest : {kCoinQuest, kPropQuest})
            ASSERT_TRUE(DataQuest::Instance().ClaimGift(static_cast<int>(quest)));
    });
    game.tap("Play");
    game.waitFor<UILevel>();
    game.tap("Icons/trophy");
    game.waitFor<UIQuest>();
    // Claimable first, in the quests' order, which stays while the list is shown.
    const auto row = [](std::size_t quest) -> UIQuestItem& {
        // Looked up anew on each call, so the checks after the merge see the row that the screen
        // holds then.
        return *TestGame::control().uiQuest->mQuestItemList.at(quest);
    };
    game.tap(*row(kCoinQuest).mUnlockNotGet);
    game.settle();
    game.tap("OK");
    game.settle();
    ASSERT_EQ(game.coins(), kCoins + 50);
    // This run claims just the coin quest. The other one still looks claimable until the file
    // opens.
    ASSERT_TRUE(row(kPropQuest).mUnlockNotGet->active());

    openLate(game, keptOut);
    // The coin quest was claimed on both sides and pays its 50 once, so the balance is 1050 and
    // not 1100. The double life comes from the file's claim alone.
    EXPECT_EQ(game.coins(), kCoins + 50);
    EXPECT_EQ(DataProps::Instance().GetDoubleLife(), 1);
    EXPECT_TRUE(row(kPropQuest).mUnlockGot->active());
    EXPECT_FALSE(row(kPropQuest).mUnlockNotGet->active());
    // Called directly, because the button that would lead here is no longer active. The row itself
    // must refuse to pay again.
    row(kPropQuest).GetGift();
    EXPECT_EQ(DataProps::Instance().GetDoubleLife(), 1) << "a claimed quest pays nothing";
    game.restart();
    EXPECT_EQ(game.coins(), kCoins + 50);
    EXPECT_EQ(DataProps::Instance().GetDoubleLife(), 1);
}

/// Wins the level of that number with one brick, and waits until its dialog has paid what it reached.
void winLevel(TestGame& game, int number) {
    // Level numbers start at 1 and ids at 0, so level 50 is the row with id 49.
    startLevel(game, levelOf({"1"}, 1, 10, number - 1));
    // Some levels introduce a prop.
    if (game.control().uiTipProp) {
        game.back();
        game.settle();
        waitForTurn(game);
    }
    shoot(game, 90);
    game.waitFor<UILevelWin>();
    // The gift is paid while the dialog is shown, so the coins are right only after this wait.
    game.wait(2);
}

TEST(LateMerge, AMilestoneThatTheFileReachedPaysItsGiftOnce) {
    const struct {
        int level;
        int coins;
        int cutRows;
    } cases[]{
        {50, 50, 0}, // halfway through its block of twenty: 50 coins
        {60, 0, 1},  // at its end: a row cut
    };
    for (const auto& [level, coins, cutRows] : cases) {
        SCOPED_TRACE(level);
        // Progress stops one level short, so winning this level is what reaches the milestone.
        TestGame game(experienced(withCoins(kCoins, withProgress(level - 1))));
        // The win is one of the file's last moments. The copy still stands before the level, and
        // the player wins it a second time below.
        const FolderInItsPlace keptOut = startWithoutTheFile(game, [&game, level] { winLevel(game, level); });
        ASSERT_EQ(game.coins(), kCoins);
        winLevel(game, level);
        ASSERT_EQ(game.coins(), kCoins + coins) << "paid in this run";

        openLate(game, keptOut);
        // Both sides were paid, but the milestone counts once: 1050 coins for level 50 and not
        // 1100, and one row cut for level 60 and not two.
        EXPECT_EQ(game.coins(), kCoins + coins);
        EXPECT_EQ(DataProps::Instance().GetBrickCutRow(), cutRows);
        game.restart();
        EXPECT_EQ(game.coins(), kCoins + coins);
        EXPECT_EQ(DataProps::Instance().GetBrickCutRow(), cutRows);
    }
}

TEST(LateMerge, TheGameOnScreenShowsThePropsInHandAsMerged) {
    TestGame game(experienced(withProgress(60)));
    const FolderInItsPlace keptOut =
        startWithoutTheFile(game, [] { DataProps::Instance().AddBricksCutRow(3); });
    GameScreen& screen = startLevel(game, levelOf({"9"}));
    const UIPropManage& button = *screen.PropButton(Prop::CutRow);
    // The copy has no row cut, so the button offers to sell one. After the merge the file's three
    // must turn it to its other face without leaving the level.
    ASSERT_TRUE(button.mBuyGameObject->active());
    openLate(game, keptOut);
    EXPECT_TRUE(button.mExchangeGameObject->active());
    EXPECT_EQ(button.mExchangeText->text(), "x 3");
}

TEST(LateMerge, AFreeGiftThatTheFileGaveMinutesAgoIsPaidOnceAndTheButtonCountsFromIt) {
    // The gift taken in this run is either already paid when the file opens or still on screen,
    // and both must end with the same balance.
    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst ? "taken before the file opens" : "open when the file opens");
        TestGame game(
            experienced({.saved{{"UserData", R"({"coins":1000,"timeToGetFreeGift":0,"lastDateTime":-1})"}}}));
        const FolderInItsPlace keptOut = startWithoutTheFile(game, [&game] {
            DataUser::Instance().TakeFreeGift(30, FreeGift::ClockNow());
            DataUser::Instance().GetTimeGetGift(FreeGift::ClockNow());
            // Ten minutes pass between the file's gift and the late opening. The countdown checked
            // at the end tells from this which of the two gifts it runs from.
            game.clock.advance(10min);
        });
        game.tap("Play");
        const UILevel& levelSelect = game.waitFor<UILevel>();
        ASSERT_EQ(levelSelect.mFreegift->mTimeText->text(), "GET") << "as the copy has it";
        game.tap("Icons/gift");
        game.waitFor<UIFreeGift>();
        if (closedFirst) {
            game.tap("Close");
            game.settle();
            // The size of this run's gift is left open here, so the test asks just for more coins
            // than before.
            ASSERT_GT(game.coins(), kCoins);
        }

        openLate(game, keptOut);
        game.settle();
        EXPECT_FALSE(game.control().uiFreeGift);
        // The file's 30 coins stand and this run's gift does not add to them, whether it was
        // already paid or still open.
        EXPECT_EQ(game.coins(), kCoins + 30);
        EXPECT_EQ(levelSelect.mCoin->plainText(), balance(kCoins + 30));
        EXPECT_TRUE(levelSelect.mFreegift->mLock->active());
        // Four hours less the ten minutes, and less the time played since, is a little under
        // 03:50. Counting from the gift of this run would show 03:5 instead.
        EXPECT_EQ(levelSelect.mFreegift->mTimeText->text().substr(0, 4), "03:4")
            << "four hours from the file's";
    }
}

TEST(LateMerge, TheLoginRewardWaitsForTheFileAndIsPaidAtItsStepOnceADay) {
    struct Case {
        const char* what;
        std::chrono::hours later;
        bool withCopy;
        /// The week as drawn, or none when the file counted the day.
        const char* week;
        int reward;
    };
    // The marks stand for the seven days: c for a day already collected, T for the one to collect
    // now and a dot for one to come. cccT... therefore puts the player on the fourth day, which
    // pays 75.
    const Case kCases[] = {
        {"a day that the file counted", 0h, true, nullptr, 0},
        {"the next day, at the file's step", 24h, true, "cccT...", 75},
        {"the next day, without a copy", 24h, false, "cccT...", 75},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.what);
        // The start on the 10th counts the third day and pays 50 after the copy that it made.
        TestGame game({.saved{{"SevenDaysLogin", R"({"currentLoginDate":9,"continuousLoginDays":2})"},
                              {"UserData", R"({"coins":4271})"}}},
                      {}, Greetings::Kept);
        // 4271 saved coins and the 50 of the third day make 4321. The copy was made before that
        // payment and still has two days and 4271 coins.
        ASSERT_EQ(game.coins(), 4321);
        std::optional<FolderInItsPlace> keptOut;
        // Moved before the restart, so that the new run starts on the later day.
        game.clock.advance(each.later);
        game.restart(Greetings::Kept, [&] {
            keptOut.emplace(game.dataFolder() / "prefs.db");
            if (!each.withCopy)
                fs::remove(game.dataFolder() / "prefs.db.good");
        });
        ASSERT_TRUE(savedStateAway());
        // Counting from the copy would pay the third day a second time, and counting from nothing
        // would begin the week again. The dialog must not open while the file is away.
        EXPECT_FALSE(game.control().uiTipDailyLogin) << "the streak is in the file";

        openLate(game, *keptOut);
        game.settle();
        const UITipDailyLogin* login = game.control().uiTipDailyLogin.get();
        // A null week means that no dialog may open, since the file has already counted that day.
        ASSERT_EQ(login != nullptr, each.week != nullptr);
        if (login) {
            std::string marks;
            for (const Ref<UILoginDayItem>& day : login->mLoginDays)
                marks += day->mGot->active() ? 'c' : day->mGet->active() ? 'T' : '.';
            EXPECT_EQ(marks, each.week);
            EXPECT_TRUE(game.shows("+" + std::to_string(each.reward)));
            game.tap("Collect");
            game.wait(3);
        }
        // 4321 on the day already counted, and 4396 on the next one.
        EXPECT_EQ(game.coins(), 4321 + each.reward);
        EXPECT_EQ(game.control().uiHome->mCoin->plainText(), std::to_string(4321 + each.reward));
        // A second start on the same day must neither offer nor pay the reward again.
        game.restart(Greetings::Kept);
        EXPECT_FALSE(game.control().uiTipDailyLogin);
        EXPECT_EQ(game.coins(), 4321 + each.reward);
    }
}

TEST(LateMerge, TheEndlessRunOnScreenIsKeptAndSaidSoWithTheBetterBestScore) {
    const auto play = [](TestGame& game, int volleys) {
        for (int volley = 0; volley < volleys; ++volley)
            playVolley(game, volley % 2 == 0 ? 60.0F : 120.0F);
    };
    TestGame game(experienced());
    // The file's run goes on for eight volleys and is left unfinished, so both sides hold an
    // endless game and only one can stay.
    const FolderInItsPlace keptOut = startWithoutTheFile(game, [&] {
        startEndless(game);
        play(game, 8);
        game.control().ReturnToLevelSelect();
        game.settle();
    });
    UIGameEndless& screen = startEndless(game);
    play(game, 2);
    // The score here is one more than the volleys played: 3 after two of them, and 9 for the
    // file's eight.
    ASSERT_EQ(screen.mBestScore->text(), "Best Score: 3");

    openLate(game, keptOut);
    EXPECT_EQ(DataUser::Instance().GetEndessModeData().endlessModeBestScore, 9);
    EXPECT_EQ(screen.mBestScore->text(), "Best Score: 9");
    // The best score is taken from the file, but the board stays that of the game on screen. The
    // saved bricks must match what the player sees.
    EXPECT_EQ(DataUser::Instance().GetEndessModeData().endlessModeBrickTypeList,
              screen.mBoard->mBoardBrickList);
    const auto* told = TestGame::find<ZQ::ZQCommonMsgDialog>();
    ASSERT_TRUE(told);
    EXPECT_NE(
        told->uiContent->text().find("endless game could not be joined with the saved one, so the one you "
                                     "played now has taken its place"),
        std::string::npos)
        << told->uiContent->text();
    game.tap("OK");
    game.settle();
    // A third volley brings the score to 4. It goes on from the game on screen and not from the
    // file's 9, and the saves keep following the board.
    play(game, 1);
    EXPECT_EQ(screen.mScore->text(), "4");
    EXPECT_EQ(DataUser::Instance().GetEndessModeData().endlessModeBrickTypeList,
              screen.mBoard->mBoardBrickList);
    game.restart();
    EXPECT_EQ(DataUser::Instance().GetEndessModeData().endlessModeBestScore, 9);
}

} // namespace
} // namespace tavorin::test

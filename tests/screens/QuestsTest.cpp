/*
 * Claims quest rewards through the quest list and checks the coins, the hint on the level screen
 * and the saved quests. openQuests reaches the list, row picks a quest by its present place in it,
 * and claim opens the reward dialog. A claimed quest moves to the end, so place 0 means another
 * quest after each claim. In withProgress(40, 3) the 40 levels with 3 stars give 120 stars, enough
 * for the quests at 50 and 100.
 */
#include "core/stores/DataProps.h"
#include "engine/ui/Text.h"
#include "kit/clients/local/PlaceholderAd.h"
#include "screens/home/UIHome.h"
#include "screens/levels/UILevel.h"
#include "screens/quests/UIQuest.h"
#include "screens/quests/UIQuestItem.h"
#include "screens/quests/UITipAchievement.h"
#include "screens/results/UILevelWin.h"
#include "support/Play.h"
#include "support/Videos.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

void openQuests(TestGame& game) {
    // Also works when the level screen is already open, as after closing the list.
    if (game.control().uiHome->IsShow())
        game.tap("Play");
    game.waitFor<UILevel>();
    game.tap("Icons/trophy");
    game.waitFor<UIQuest>();
}

UIQuestItem& row(std::size_t index) {
    return *TestGame::control().uiQuest->mQuestItemList.at(index);
}

UITipAchievement& claim(TestGame& game, std::size_t index) {
    game.tap(*row(index).mUnlockNotGet);
    return game.waitFor<UITipAchievement>();
}

void tapAndSettle(TestGame& game, std::string_view text) {
    game.tap(text);
    game.settle();
}

TEST(Quests, AClaimPaysOnceAndAVideoDoublesItOnce) {
    TestGame game(withProgress(40, 3));
    openQuests(game);
    UITipAchievement& reward = claim(game, 0);
    // A second claim on the same row while its dialog is open must add nothing to the 50.
    row(0).GetGift();
    EXPECT_EQ(game.coins(), 50);
    EXPECT_TRUE(game.shows("+ 50"));

    game.tap("x2");
    watchVideo(game);
    EXPECT_EQ(game.coins(), 100);
    EXPECT_EQ(reward.mRewardText->text(), "+ 100");
    // The offer is used up, so this tap must not open another ad.
    game.tap(*reward.mWatchVideo);
    game.settle();
    EXPECT_FALSE(game.find<ZQ::PlaceholderAd>());

    game.tap("OK");
    tapAndSettle(game, "OK");
    EXPECT_TRUE(game.control().uiQuest->IsShow());
    EXPECT_EQ(game.control().uiLevel->mCoin->plainText(), "+ 100");

    game.restart();
    openQuests(game);
    EXPECT_EQ(game.coins(), 100);
    // The quest for 50 was claimed, so the one for 100 now leads the list. The next stands at 120
    // of 200, and its bar of 180 is the same share of a full 300.
    EXPECT_TRUE(row(0).mUnlockNotGet->activeInScene());
    EXPECT_EQ(row(0).mQuestName->text(), "Get  100  Star");
    EXPECT_EQ(row(1).mProcessText->text(), "120/200");
    EXPECT_FLOAT_EQ(row(1).mProcessTransform->size().x, 180);
    // The claimed quest is at the bottom, and rows outside the view are not drawn, so the list is
    // scrolled first. Its progress stops at 50 although there are 120 stars.
    game.wheel({}, -20);
    game.frames();
    EXPECT_TRUE(row(14).mUnlockGot->activeInScene());
    EXPECT_EQ(row(14).mProcessText->text(), "50/50");
}

TEST(Quests, AVideoThatOutlivesTheDialogStillPaysOnce) {
    TestGame game(withProgress(40, 3));
    openQuests(game);
    UITipAchievement& reward = claim(game, 0);
    game.tap("x2");
    reward.Close(false);
    watchVideo(game);
    EXPECT_FALSE(game.control().uiAchievement);
    EXPECT_EQ(game.coins(), 100);
    EXPECT_EQ(game.control().uiLevel->mCoin->plainText(), "+ 100");
}

TEST(Quests, TheHintStaysUntilTheLastQuestIsClaimed) {
    TestGame game(withProgress(40, 3));
    const Node& hint = *game.control().uiLevel->mTipGetGift;
    // Two quests are ready: after the first claim one is left and the hint stays, after the second
    // it goes out.
    for (const bool questLeft : {true, false}) {
        openQuests(game);
        EXPECT_TRUE(hint.active());
        claim(game, 0);
        tapAndSettle(game, "OK");
        tapAndSettle(game, "Close");
        EXPECT_EQ(hint.active(), questLeft);
    }
    EXPECT_EQ(DataProps::Instance().GetDoubleLife(), 1);
}

TEST(Quests, TheHintLightsForAQuestReachedInPlay) {
    // 16 levels with 3 stars give 48. The win adds 3, since 10 points far exceed the target of 1,
    // and 51 passes the first quest's 50.
    TestGame game(experienced(withProgress(16, 3)));
    startLevel(game, levelOf({"1"}, 1, 1, 16));
    shoot(game, 90);
    game.waitFor<UILevelWin>();
    game.wait(2);
    game.tap("Next");
    EXPECT_TRUE(game.waitFor<UILevel>().mTipGetGift->active());
}

TEST(Quests, TheListSurvivesAJumpAndOpensOnlyOnce) {
    TestGame game;
    UIControl& control = game.control();
    openQuests(game);
    control.uiQuest->JumpTo(*control.uiHome);
    game.waitFor<UIHome>();
    ASSERT_TRUE(control.uiQuest);
    EXPECT_FALSE(control.uiQuest->IsShow());

    openQuests(game);
    game.wheel({}, -20);
    // Opening the list again while it is up must neither stack a second one nor reset the
    // scrolling: the quest for 3000 at the far end stays in view.
    control.ShowQuest();
    game.settle();
    EXPECT_TRUE(game.shows("Get  3000  Star"));
    EXPECT_EQ(control.uiLevel->GetFloatSonDialog().size(), 1U);
    game.back();
    game.settle();
    EXPECT_TRUE(control.uiLevel->GetFloatSonDialog().empty());
}

TEST(Quests, SavedQuestsHoldOverTheTableAndDamagedOnesAreMadeWhole) {
    Scenario scenario = withProgress(3, 3);
    // A single saved quest with a stray id: 9 stars from 3 levels reach it. Its target and reward
    // hold, the id is replaced by its place, 0, and the quests that are lacking are added from the
    // table.
    scenario.saved["DataQuest"] = R"([{"mId":77,"mState":0,"mStarNum":9,"mRewardType":1,"mRewardValue":7}])";
    TestGame game(scenario);
    openQuests(game);
    claim(game, 0);
    EXPECT_EQ(game.coins(), 7);
    EXPECT_TRUE(
        game.saved("DataQuest")
            .starts_with(
                R"([{"mId":0,"mState":2,"mStarNum":9,"mRewardType":1,"mRewardValue":7},{"mId":1,"mState":0,"mStarNum":100,)"));
}

} // namespace
} // namespace tavorin::test

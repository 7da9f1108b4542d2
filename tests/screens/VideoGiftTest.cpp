/*
 * Checks the 30 coins given for a rewarded video: who earns them, when they are refused and where
 * the new amount appears. The ad script decides how a scripted video ends, so tests set it before
 * acceptOffer() walks through the offer. Other tests broadcast the completion message directly, as
 * for a video that nobody is waiting for.
 */
#include "engine/services/MessageBus.h"
#include "engine/ui/Text.h"
#include "screens/gifts/UITipGetGift.h"
#include "screens/home/UIHome.h"
#include "screens/levels/UILevel.h"
#include "screens/skins/UISkin.h"
#include "support/AdSetup.h"
#include "support/Analytics.h"
#include "support/Play.h"
#include "support/Videos.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

using Show = ZQ::AdScript::Show;

void acceptOffer(TestGame& game) {
    game.wait(2);
    game.control().ShowVideoAddStars();
    game.settle();
    game.tap("Watch  +30");
    game.wait(2);
}

TEST(VideoGift, IsPaidForAFinishedVideoOrRewardedInterstitialOnly) {
    // Each string leaves just one of the two rewarded formats on, so each has to earn the gift by
    // itself.
    for (const char* formats : {"rewardedvideo_on=1;rvfull_on=0", "rewardedvideo_on=0;rvfull_on=1"}) {
        TestGame game(withKitConfig(allAdsOf({"admob"}, {{"ad_opts", formats}})));
        ZQ::adScript().show = Show::Skipped;
        acceptOffer(game);
        EXPECT_EQ(game.coins(), 0) << formats;

        ZQ::adScript().show = Show::Watched;
        acceptOffer(game);
        EXPECT_EQ(game.coins(), 30) << formats;
        EXPECT_TRUE(game.control().uiGetGiftAds);
        // Sent for the skipped video as well as the watched one: it counts videos started, not
        // gifts paid.
        EXPECT_EQ(reported(game, "UmengClickToWatchVideo:True"), 2);
    }
}

TEST(VideoGift, WithoutAVideoTheNoticeOpensOnAndroidOnly) {
    for (const auto system : {platform::OperatingSystem::Android, platform::OperatingSystem::Desktop}) {
        TestGame game(withKitConfig({}, {.device{.platform = system}}));
        acceptOffer(game);
        EXPECT_EQ(game.shows("No video yet"), system == platform::OperatingSystem::Android);
        // The failed offer is reported only where the notice opens, so on the desktop nothing is
        // sent.
        EXPECT_EQ(reported(game, "UmengClickToWatchVideo:False"), game.shows("No video yet") ? 1 : 0);
        EXPECT_FALSE(game.control().uiVideoAddHints);
        EXPECT_EQ(game.coins(), 0);
    }
}

TEST(VideoGift, AnUnclaimedVideoEarnsItExceptWhileItsNoticeIsOpen) {
    TestGame game;
    bus().broadcast(ZQ::MESSAGE_REWARDED_VIDEO_COMPLETE);
    game.settle();
    game.back();
    game.settle();
    // The notice from the first message is still open, since the back key does not close it, so
    // this message pays nothing. Of the three messages two pay, which makes 60.
    bus().broadcast(ZQ::MESSAGE_REWARDED_VIDEO_COMPLETE);
    EXPECT_EQ(game.coins(), 30);

    game.tap("OK");
    game.settle();
    bus().broadcast(ZQ::MESSAGE_REWARDED_VIDEO_COMPLETE);
    EXPECT_EQ(game.coins(), 60);
}

TEST(VideoGift, ReachesEveryCoinLabelWhenItsNoticeCloses) {
    TestGame game;
    game.tap("+30");
    watchVideo(game);
    EXPECT_EQ(game.coins(), 30);
    // The balance is already 30 before this tap. The labels are compared only after the notice has
    // closed.
    game.tap("OK");
    game.settle();

    const UIControl& control = game.control();
    for (const Ref<Text>& label : {control.uiHome->mCoin, control.uiGameLevel->mCoin})
        EXPECT_EQ(label->plainText(), "30");
    // These screens put a plus sign and a space before the amount, unlike the two above.
    for (const Ref<Text>& label :
         {control.uiLevel->mCoin, control.uiSkin->mCoin, control.uiGameEndless->mCoin})
        EXPECT_EQ(label->plainText(), "+ 30");
}

TEST(GiftNotice, WithoutCoinsItSaysToComeBack) {
    TestGame game;
    game.control().ShowAdsGetGift();
    UITipGetGift& notice = game.waitFor<UITipGetGift>();
    EXPECT_TRUE(game.shows("Congratulations!\nGet Gift!"));
    // Changes the notice while it is open: zero swaps the congratulation for the other text and
    // hides the number.
    notice.SetGiftText(0);
    EXPECT_TRUE(game.shows("You have already solved it.\nCome back tomorrow!"));
    EXPECT_FALSE(notice.mTipsNum->node().activeInScene());
}

} // namespace
} // namespace tavorin::test

#include "engine/services/MessageBus.h"
#include "support/AdSetup.h"
#include "support/TestGame.h"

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
    for (const char* formats : {"rewardedvideo_on=1;rvfull_on=0", "rewardedvideo_on=0;rvfull_on=1"}) {
        TestGame game(withKitConfig(allAdsOf({"admob"}, {{"ad_opts", formats}})));
        ZQ::adScript().show = Show::Skipped;
        acceptOffer(game);
        EXPECT_EQ(game.coins(), 0) << formats;

        ZQ::adScript().show = Show::Watched;
        acceptOffer(game);
        EXPECT_EQ(game.coins(), 30) << formats;
        EXPECT_TRUE(game.control().uiGetGiftAds);
    }
}

TEST(VideoGift, WithoutAVideoTheNoticeOpensOnAndroidOnly) {
    for (const auto system : {platform::OperatingSystem::Android, platform::OperatingSystem::Desktop}) {
        TestGame game(withKitConfig({}, {.device{.platform = system}}));
        acceptOffer(game);
        EXPECT_EQ(game.shows("No video yet"), system == platform::OperatingSystem::Android);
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
    bus().broadcast(ZQ::MESSAGE_REWARDED_VIDEO_COMPLETE);
    EXPECT_EQ(game.coins(), 30);

    game.tap("OK");
    game.settle();
    bus().broadcast(ZQ::MESSAGE_REWARDED_VIDEO_COMPLETE);
    EXPECT_EQ(game.coins(), 60);
}

} // namespace
} // namespace tavorin::test

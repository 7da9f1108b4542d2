/*
 * Follows the ads of the three networks through request, failure, retry, show and reload, and
 * compares the recorded events in order. The global adScript decides whether requests are filled
 * and how shows end, and tests change it halfway to let a network recover or fail. take returns
 * the events so far and empties the record, so each expectation covers only what happened since
 * the last one. The final test uses the placeholder video without a script.
 */
#include "engine/services/Audio.h"
#include "kit/AdGame.h"
#include "kit/clients/local/PlaceholderAd.h"
#include "screens/home/UIHome.h"

namespace tavorin::test {
namespace {

using namespace ZQ;
using testing::ElementsAre;
using testing::IsEmpty;

// Refuses every request, whatever the unit.
const AdScript kNoFill{.fills = [](const AdUnit&) { return false; }};

TEST(AdNetworks, AVideoFailsIsRetriedPaysOnlyWhenWatchedAndReloads) {
    for (const char* provider : {"admob", "admob2", "admob3", "fb", "fb2", "fb3"}) {
        SCOPED_TRACE(provider);
        AdGame game(allAdsOf({provider}), kNoFill);
        EXPECT_THAT(game.take("rewardvideo_"), ElementsAre("request", "failed"));
        EXPECT_FALSE(game.ads().IsVideoReady());

        adScript() = {};
        game.wait(10);
        EXPECT_THAT(game.take("rewardvideo_"), ElementsAre("request", "loaded"));

        int rewards = 0;
        game.ads().ShowRewardedVideo([&rewards] { ++rewards; });
        // Showing uses up the loaded ad, and the next one arrives only after this one closes.
        EXPECT_FALSE(game.ads().IsVideoReady());
        skipVideo(game);
        EXPECT_THAT(game.take("rewardvideo_"), ElementsAre("opened", "closed", "request", "loaded"));
        EXPECT_EQ(rewards, 0);

        // The second callback adds 10 instead of 1, so a total of 10 also proves that the skipped
        // video's callback was not called late.
        game.ads().ShowRewardedVideo([&rewards] { rewards += 10; });
        watchVideo(game);
        EXPECT_THAT(game.take("rewardvideo_"),
                    ElementsAre("opened", "finished", "closed", "request", "loaded"));
        EXPECT_EQ(rewards, 10);
        EXPECT_EQ(game.unclaimedVideos, 0);

        EXPECT_TRUE(game.ads().ShowInterstitial());
        skipVideo(game);
        EXPECT_THAT(game.take("interstitial_"), ElementsAre("opened", "closed", "request", "loaded"));
        EXPECT_TRUE(game.shows(std::string("Banner ") + provider + "-b"));
    }
}

// Sixty seconds are enough for all retries to run out, so the counts are totals: three failures
// for each kind of ad. The third network's banner fails once and is not asked for again.
TEST(AdNetworks, RetriesEndAtTheConfiguredCount) {
    AdGame game(allAdsOf({"admob", "fb", "u3d"}), kNoFill);
    game.wait(60);
    for (const AdEvent failure :
         {AdEvent::banner_failed, AdEvent::interstitial_failed, AdEvent::rewardvideo_failed}) {
        EXPECT_EQ(game.count(failure, "admob"), 3);
        EXPECT_EQ(game.count(failure, "fb"), 3);
    }
    EXPECT_EQ(game.count(AdEvent::rvinterstitial_failed), 3);
    EXPECT_EQ(game.count(AdEvent::banner_failed, "u3d2"), 1);
}

TEST(AdNetworks, ALoadStartsTheFailureCountAgainExceptForRewardedInterstitials) {
    AdGame game(allAdsOf({"admob"}), kNoFill);
    game.wait(10);
    adScript() = {.show = AdScript::Show::Skipped};
    game.wait(10);
    game.take();

    // Shows still end by themselves as skipped, but the reloads that follow them now fail.
    adScript().fills = kNoFill.fills;
    game.ads().ShowRewardedVideo(nullptr);
    game.ads().ShowRewardInterstitial(nullptr);
    game.wait(60);
    EXPECT_EQ(game.count(AdEvent::rewardvideo_failed), 3);
    // The video gets three new failures because its load cleared the count. The rewarded
    // interstitial has only one left, since its failures before the load still count.
    EXPECT_EQ(game.count(AdEvent::rvinterstitial_failed), 1);
}

TEST(AdNetworks, AFailedShowPaysNothingAndLoadsTheNextAd) {
    for (const char* provider : {"admob", "fb", "u3d"}) {
        SCOPED_TRACE(provider);
        AdGame game(allAdsOf({provider}), {.show = AdScript::Show::Fails});
        game.ads().ShowRewardedVideo(nullptr);
        // The call returns true because an ad was ready, even though its show then fails. The next
        // ad must be there without waiting for a retry.
        EXPECT_TRUE(game.ads().ShowInterstitial());
        game.settle();
        EXPECT_EQ(game.unclaimedVideos, 0);
        EXPECT_TRUE(game.ads().IsVideoReady());
        EXPECT_TRUE(game.ads().ShowInterstitial());
    }
}

TEST(AdNetworks, ARewardedInterstitialAnswersUnlessItIsLeftEarly) {
    AdGame game(allAdsOf({"admob"}));
    std::vector<bool> answers;
    // Only the outcome of shows is changed here, so a fill rule set between two calls stays in
    // force.
    const auto show = [&](AdScript::Show outcome) {
        adScript().show = outcome;
        game.take();
        game.ads().ShowRewardInterstitial([&answers](bool earned) { answers.push_back(earned); });
        game.settle();
        return game.take("rvinterstitial_");
    };
    EXPECT_THAT(show(AdScript::Show::Watched),
                ElementsAre("opened", "finished", "closed", "request", "loaded"));
    EXPECT_THAT(show(AdScript::Show::Skipped), ElementsAre("opened", "closed", "request", "loaded"));
    // Loading stops before the failing show, so the reload after it fails too and the fourth call
    // finds no ad.
    adScript().fills = kNoFill.fills;
    EXPECT_THAT(show(AdScript::Show::Fails), ElementsAre("show_failed", "request", "failed"));
    EXPECT_THAT(show(AdScript::Show::Watched), IsEmpty());
    // In order: watched, failed to show, and no ad at all. The skipped show gave no answer.
    EXPECT_THAT(answers, ElementsAre(true, false, false));
    EXPECT_THAT(game.errors, ElementsAre(AdSdkError::rewardinti_show_nofill));
}

TEST(AdNetworks, TheThirdNetworkLoadsByItselfAndMutesTheGameForItsShows) {
    // Only the banner is filled at first, so no video is ready.
    AdGame game(allAdsOf({"u3d"}), {.fills = [](const AdUnit& unit) { return unit.id == "u3d2-b"; }});
    EXPECT_TRUE(game.shows("Banner u3d2-b"));
    EXPECT_FALSE(game.ads().IsVideoReady());
    adScript() = {};
    game.ads().adIsMuteCallback = [] { return true; };
    game.ads().SetOrientation(false, false, true, 0);
    game.wait(10);
    game.take();

    game.ads().ShowRewardedVideo(nullptr);
    game.ads().ShowInterstitial();
    game.settle();
    EXPECT_EQ(game.count(AdEvent::interstitial_failed), 1) << "only one ad is on the screen at a time";
    EXPECT_EQ(listenerVolume(), 0);
    skipVideo(game);
    EXPECT_EQ(listenerVolume(), 1);
    // This network reports neither requests nor loads, because it fetches its next ad by itself. A
    // skipped video leaves just "opened", and a watched one adds "finished" but no "closed".
    EXPECT_THAT(game.take("rewardvideo_"), ElementsAre("opened"));

    game.ads().ShowInterstitial();
    watchVideo(game);
    EXPECT_THAT(game.take("interstitial_"), ElementsAre("opened", "closed"));

    game.ads().ShowRewardedVideo(nullptr);
    watchVideo(game);
    EXPECT_THAT(game.take("rewardvideo_"), ElementsAre("opened", "finished"));
}

TEST(AdNetworks, NothingLoadsWithoutAPriorityOrAnId) {
    // The first network has ids but no video priority, so it is not asked. The second has a
    // priority but no ids: its request is recorded, and neither a load nor a failure follows.
    AdGame game(allAdsOf({"admob", "fb"}, {{"video_opts", "fb_v=1"}, {"fb_ids", ""}}));
    EXPECT_EQ(game.count(AdEvent::rewardvideo_request, "admob"), 0);
    EXPECT_THAT(game.take("rewardvideo_"), ElementsAre("request"));
    EXPECT_EQ(game.logged("fb GetAdIds get ad ids failed."), 1);
}

TEST(PlaceholderAd, TheShippedVideoShutsTheGameOutAndPaysAtItsEnd) {
    TestGame game(withCoins(0));
    ASSERT_TRUE(AdSdk::Instance().IsVideoReady());
    EXPECT_FALSE(AdSdk::Instance().ShowInterstitial());
    const int before = game.coins();
    AdSdk::Instance().ShowRewardedVideo(nullptr);
    // The game's clock stops only once frames have run, so the time is read after them.
    game.frames();
    const double frozenAt = gameTime().now();

    game.back();
    game.tap("Play");
    game.tap("Icons/gear");
    // The video goes on while the game's time stands still, so it must not depend on that clock.
    game.wait(PlaceholderAd::kRewardedSeconds - 1);
    EXPECT_FALSE(game.waitFor<PlaceholderAd>().watched());
    EXPECT_EQ(gameTime().now(), frozenAt);
    EXPECT_TRUE(game.control().uiHome->GetFloatSonDialog().empty());
    EXPECT_FALSE(game.control().uiHome->IsClosing());

    watchVideo(game);
    EXPECT_GT(gameTime().now(), frozenAt);
    // The 30 coins arrive although no callback was given, so the game itself pays for a video that
    // nobody claims.
    EXPECT_EQ(game.coins(), before + 30);
}

} // namespace
} // namespace tavorin::test

/*
 * Checks the decisions of the ad manager above the networks: when it starts, which item it picks
 * and whether an ad may show now. Each case starts a game with its own options, because these are
 * read at the start. Scripted fills and shows stand in for the networks, while waits and the
 * adjustable clock drive retries, breaks, cooldowns and absences. The recorded events tell which
 * item really acted.
 */
#include "kit/AdGame.h"
#include "kit/ads/WeightedChoice.h"
#include "kit/clients/local/PlaceholderAd.h"
#include "kit/dialogs/ZQAdBreak.h"
#include "kit/rating/RateController.h"

#include <climits>

namespace tavorin::test {
namespace {

using namespace ZQ;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Shows end as skipped by themselves, so tests about pacing need not close them.
const AdScript kNoCards{.show = AdScript::Show::Skipped};

TEST(AdSdk, AMediationStartRequestsOnlyOnceItsItemHasStarted) {
    const std::string adOpts = "rewardedvideo_on=1;mediation2=1";
    // "AdMob" matches no provider because of its capitals, so two items remain and two requests
    // are expected.
    AdGame game(allAdsOf({"admobm", "fb"}, {{"ad_opts", adOpts}, {"adm_provider", "admobm=1;AdMob=1;fb=1"}}),
                {.latency = 10});
    EXPECT_TRUE(game.ads().isAdInited);
    // Asking this early is neither an error nor a show, as the mediation item needs ten seconds to
    // start. The loads take ten more.
    game.ads().ShowRewardedVideo(nullptr);
    EXPECT_THAT(game.take(), IsEmpty());
    EXPECT_THAT(game.errors, IsEmpty());

    game.wait(10);
    EXPECT_THAT(game.take(), ElementsAre("mediation_inited", "rewardvideo_request", "rewardvideo_request"));
    game.wait(10);
    EXPECT_EQ(game.ads().GetVideoReadyCount(), 2);
}

TEST(AdSdk, APlainStartDropsTheMediationItemAndASkippedVersionMakesNoItems) {
    {
        AdGame game(allAdsOf({"admobm"}));
        EXPECT_TRUE(game.ads().isAdInited);
        EXPECT_THAT(game.take(), IsEmpty());
    }
    AdGame game(allAdsOf({"admob"}, {{"ad_opts", "banner_on=1;skip_version=" + platform::programVersion()}}));
    // The running version is on the skip list, so the ads do not start at all.
    EXPECT_FALSE(game.ads().isAdInited);
    EXPECT_THAT(game.take(), IsEmpty());
}

TEST(AdSdk, TheFirstBannerOfTheHighestPriorityShowsWithinTheFreeStrip) {
    // The first network has the highest priority but is not filled yet, so the first of the two
    // equal ones shows. Once a retry fills the higher one, it takes over.
    AdGame game(allAdsOf({"fb", "fb2", "admob"}, {{"banner_opts", "fb_b=1;fb2_b=1;admob_b=2"}}),
                {.fills = [](const AdUnit& unit) { return unit.network != AdNetwork::Admob; }});
    EXPECT_TRUE(game.shows("Banner fb-b"));
    EXPECT_FALSE(game.shows("Banner fb2-b"));
    game.tap("Banner fb-b");
    game.settle();
    EXPECT_EQ(game.count(AdEvent::banner_click, "fb"), 1);

    adScript() = {};
    game.wait(10);
    EXPECT_FALSE(game.shows("Banner fb-b"));
    ASSERT_TRUE(game.shows("Banner admob-b"));
    scene().root().visit([](const Node& node) {
        if (node.name() == "Banner admob-b") {
            // The lower edge must stay within 100 units of the canvas top at 640.
            EXPECT_GE(node.toWorld().apply(node.rect().min).y, 640 - 100);
        }
    });

    game.ads().HideBanner();
    EXPECT_FALSE(game.shows("Banner admob-b"));
    game.ads().ShowInterstitial();
    skipVideo(game);
    // The end of an interstitial brings back a banner that had been hidden.
    EXPECT_TRUE(game.shows("Banner admob-b"));
}

TEST(AdSdk, AdsAfterRatingHoldBackAllButRewardedAds) {
    AdGame game(allAdsOf({"admob"}, {{"app_opts", "ad_after_rate=1"}}));
    EXPECT_FALSE(game.shows("Banner admob-b"));
    EXPECT_FALSE(game.ads().ShowInterstitial());
    // Rewarded videos are exempt from the wait for a rating.
    EXPECT_TRUE(game.ads().IsVideoReady());

    RateController::Instance().SetRated(true);
    game.ads().ShowBanner();
    EXPECT_TRUE(game.shows("Banner admob-b"));
    EXPECT_TRUE(game.ads().ShowInterstitial());
}

TEST(AdSdk, ItemsAreDrawnInProportionToTheirPrioritiesHoweverLarge) {
    TestEngine engine;
    // The large unit keeps each priority within an int, but the sum of 3 and 1 units goes past
    // INT_MAX, so the total needs a wider type.
    for (const int unit : {1, INT_MAX / 3}) {
        std::array<AdBase, 4> items;
        WeightedChoice choice;
        choice.add(items[0], 0);
        choice.add(items[1], -5);
        // Priorities of zero or less add nothing, and a draw from nothing gives null.
        EXPECT_EQ(choice.draw(), nullptr);
        choice.add(items[2], 3 * unit);
        choice.add(items[3], unit);
        std::map<AdBase*, int> draws;
        for (int round = 0; round < 4000; ++round)
            ++draws[choice.draw()];
        EXPECT_EQ(draws.size(), 2U);
        // Three quarters of 4000 draws make 3000. The spread is about 27, so a margin of 120
        // hardly ever fails by chance.
        EXPECT_NEAR(draws[&items[2]], 3000, 120);
    }
}

TEST(AdSdk, AnInterstitialComesFromNoExcludedItemAndAfterItsBreak) {
    AdGame game(allAdsOf({"admob2", "fb"}, {{"ad_break", "admob=1"}}), kNoCards);
    // With both items excluded there is nothing left to show, which counts as an error.
    EXPECT_FALSE(game.ads().ShowInterstitial({"admob2", "fb"}));
    EXPECT_THAT(game.errors, ElementsAre(AdSdkError::interstitial_show_nofill));

    game.ads().ShowInterstitial({"admob2"});
    game.frames(4);
    EXPECT_EQ(game.count(AdEvent::interstitial_opened, "fb"), 1);

    // The break set for "admob" also holds for "admob2" and lasts one second. The notice is up at
    // 0.9 seconds, and by 1.2 the ad has opened; the other network opened without a break.
    game.ads().ShowInterstitial({"fb"});
    game.wait(0.9);
    EXPECT_TRUE(game.find<ZQAdBreak>());
    EXPECT_EQ(game.count(AdEvent::interstitial_opened, "admob2"), 0);
    game.wait(0.3);
    EXPECT_FALSE(game.find<ZQAdBreak>());
    EXPECT_EQ(game.count(AdEvent::interstitial_opened, "admob2"), 1);
}

TEST(AdSdk, PacingGoesByPlayCountOrByCooldown) {
    struct Ask {
        std::chrono::seconds after;
        int plays;
        bool shows;
    };
    // By play count, times=3 allows plays 0, 3 and 6, and without times nothing shows. In
    // full_mode only the cooldown counts: play 3 is refused at 58 seconds, while play 1 is allowed
    // at 60. The huge delay in the last case must not hold back the show.
    const std::pair<const char*, std::vector<Ask>> cases[]{
        {"times=3", {{0s, 0, true}, {0s, 1, false}, {0s, 2, false}, {0s, 3, true}, {0s, 6, true}}},
        {"", {{0s, 0, false}, {0s, 3, false}}},
        {"full_mode=1;cd=60;times=3", {{0s, 1, true}, {58s, 3, false}, {2s, 1, true}}},
        {"full_mode=1", {{0s, 1, true}, {0s, 2, true}}},
        {"times=1;delay=2147483647", {{0s, 1, true}}},
    };
    for (const auto& [pacing, asks] : cases) {
        AdGame game(allAdsOf({"admob"}, {{"full_opts_extra", pacing}}), kNoCards);
        for (const Ask& ask : asks) {
            game.clock.advance(ask.after);
            EXPECT_EQ(game.ads().ShowSmartInterstitial(ask.plays), ask.shows) << pacing << ' ' << ask.plays;
            // Gives the ad time to finish and the next one time to load, so a refusal comes from
            // the pacing and not from a missing ad.
            game.wait(0.4);
        }
    }
}

TEST(AdSdk, AnInterstitialMayShowAgainOnTheSecondItsCooldownEnds) {
    AdGame game(allAdsOf({"admob"}, {{"full_opts_extra", "full_mode=1;cd=60"}}), kNoCards);
    // Whole seconds put the show exactly on a tick. Otherwise a fraction could blur the difference
    // between 59 and 60.
    const std::chrono::sys_seconds shown = game.clock.utcNow() + 1s;
    game.clock.set(shown);
    ASSERT_TRUE(game.ads().ShowSmartInterstitial(1));
    game.wait(0.4);
    ASSERT_EQ(game.count(AdEvent::interstitial_opened, "admob"), 1);
    game.clock.set(shown + 59s);
    EXPECT_FALSE(game.ads().ShowSmartInterstitial(1)) << "a second before the cooldown ends";
    game.clock.set(shown + 60s);
    EXPECT_TRUE(game.ads().ShowSmartInterstitial(1)) << "on the second the cooldown ends";
}

TEST(AdSdk, ALongAbsenceEndsWithTheConfiguredAd) {
    // An absence counts from ten minutes on; nine bring nothing. Setting 2 asks for a video and
    // falls back to an interstitial when no video has a priority, 1 asks for an interstitial, and
    // 3 shows nothing.
    const struct {
        const char* resumeAd;
        const char* videoOpts;
        std::chrono::minutes away;
        int videos;
        int interstitials;
    } cases[]{
        {"2", "admob_v=1", 10min, 1, 0}, {"2", "admob_v=1", 9min, 0, 0},  {"2", "", 10min, 0, 1},
        {"1", "admob_v=1", 10min, 0, 1}, {"3", "admob_v=1", 10min, 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        AdGame game(allAdsOf({"admob"}, {{"app_opts", std::string("resume_ad=") + each.resumeAd},
                                         {"video_opts", each.videoOpts}}),
                    {.show = AdScript::Show::Watched});
        game.setPaused(true);
        game.clock.advance(each.away);
        game.setPaused(false);
        game.settle();
        // The video after an absence has no callback of its own, so it is counted among the
        // unclaimed ones.
        EXPECT_EQ(game.unclaimedVideos, each.videos);
        EXPECT_EQ(game.count(AdEvent::interstitial_opened), each.interstitials);
    }
}

} // namespace
} // namespace tavorin::test

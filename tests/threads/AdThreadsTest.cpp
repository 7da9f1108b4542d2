/*
 * Checks that work posted from other threads runs on the thread that drains the queue, in the
 * order in which its poster sent it. The first two tests drive a MainThreadQueue directly through
 * post and drain. The last runs the engine with an ad network on a thread of its own and follows
 * its events over the message bus to a main-thread listener. Waiting goes through eventually,
 * which keeps stepping the main thread until a condition holds.
 */
#include "engine/services/MessageBus.h"
#include "kit/ads/AdSdk.h"
#include "kit/startup/AdLogicManager.h"
#include "support/AdSetup.h"

#include <gmock/gmock.h>

#include <thread>

namespace tavorin::test {
namespace {

using namespace ZQ;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// The other thread runs in real time, so a count of frames is no limit to wait by.
bool eventually(const std::function<void()>& step, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::yield();
    }
    // Asked once more because the last step may have met the condition just as the deadline
    // passed.
    return condition();
}

TEST(EventQueue, KeepsEachThreadsOrderAndLosesNothing) {
    constexpr int kPosts = 2000;
    MainThreadQueue queue;
    std::array<int, 4> handled{};
    // Declared last, because a jthread joins in its destructor: the posters end before the queue
    // and the counters they refer to are destroyed.
    std::vector<std::jthread> posters;
    for (int& next : handled) {
        posters.emplace_back([&queue, &next] {
            for (int number = 0; number < kPosts; ++number)
                queue.post([&next, number] { EXPECT_EQ(next++, number); });
        });
    }
    EXPECT_TRUE(eventually([&] { queue.drain(); }, [&] { return std::ranges::min(handled) == kPosts; }));
}

TEST(EventQueue, WhatIsPostedDuringADrainWaitsForTheNext) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.post([&] {
        queue.post([&] { order.push_back(1); });
        // Joining inside the handler fixes the order: 2 is posted after 1 and still during the
        // first drain, so the second drain must give 1, 2.
        std::jthread([&] { queue.post([&] { order.push_back(2); }); }).join();
    });
    queue.drain();
    EXPECT_TRUE(order.empty());
    queue.drain();
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST(EventQueue, ANetworkOnItsOwnThreadIsHeardOnTheMainOne) {
    constexpr int kRounds = 20;
    TestEngine engine(withKitConfig(allAdsOf(
        {"admobm"},
        {{"adm_provider", "admobm=1"},
         {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1;rvfull_on=1;mediation=1;retry_times=99"}})));
    std::map<AdFormat, int> loads;
    // Odd-numbered loads of a format fail and even ones fill, so a failure comes before each
    // filled load. Twenty rounds therefore bring at least 20 rewardvideo_failed events, the bound
    // checked at the end.
    adScript() = {.fills = [&loads](const AdUnit& unit) { return ++loads[unit.format] % 2 == 0; },
                  .show = AdScript::Show::Watched,
                  .latency = 0,
                  .admobUsesOwnThread = true};
    AdRecord record;
    record.listen();
    bus().addListener<AdBase&, AdEvent>(MESSAGE_ADSDK_EVENT, record,
                                        [main = std::this_thread::get_id()](AdBase&, AdEvent) {
                                            EXPECT_EQ(std::this_thread::get_id(), main);
                                        });
    AdLogicManager::Instance().Init(scene().root().addChild("Ads"), true);

    AdSdk& ads = AdSdk::Instance();
    const auto frame = [&] {
        engine.frames();
        // Both read flags that the other thread may be writing just now.
        ads.IsRewardInterstitialReady();
        ads.ShowBanner();
    };
    int rewards = 0;
    for (int round = 1; round <= kRounds; ++round) {
        ASSERT_TRUE(eventually(frame, [&] {
            return record.count(AdEvent::interstitial_loaded) == round && ads.IsVideoReady() &&
                   ads.IsRewardInterstitialReady();
        }));
        ads.ShowRewardedVideo([&rewards] { ++rewards; });
        ads.ShowRewardInterstitial([&rewards](bool earned) { rewards += earned; });
        ads.ShowInterstitial();
        // A round adds 2: one from the video's callback and one from earned, which counts as 1
        // when true.
        ASSERT_TRUE(eventually(frame, [&] { return rewards == 2 * round; }));
    }
    EXPECT_GE(record.count(AdEvent::rewardvideo_failed), kRounds);
    EXPECT_TRUE(engine.shows("Banner admobm-b"));

    // The engine ends while the thread may still have news to deliver.
    engine.restart();
}

} // namespace
} // namespace tavorin::test

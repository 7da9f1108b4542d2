// What the ad layer offers a host game beyond the calls that this one makes.
#include "kit/AdGame.h"
#include "kit/config/AdConfig.h"
#include "kit/dialogs/ZQQuitWindow.h"
#include "kit/startup/AdLogicManager.h"

namespace tavorin::test {
namespace {

using namespace ZQ;
using testing::ElementsAre;
using testing::IsEmpty;

// Names are matched exactly, including case. The item made for "u3d" calls itself "u3d2", but that
// name is not accepted as a provider. The log is cleared on each round, so the test device must be
// registered once per item.
TEST(AdHost, TheFactoryKnowsEachProviderByItsExactNameAndRegistersTheTestDevice) {
    TestGame game({.assets{
        {"ZQSdk/Settings.json", R"({"remoteConfigMode":1,"isLogEnable":true,"adTestDevice":"phone-7"})"}}});
    const AdLogicManager& kit = AdLogicManager::Instance();
    for (const std::string provider : {"admob", "admob2", "admob3", "admobm", "fb", "fb2", "fb3", "u3d"}) {
        game.log.clear();
        const std::string name = provider == "u3d" ? "u3d2" : provider;
        const auto item = kit.OnCreateAdItem(provider);
        ASSERT_TRUE(item) << provider;
        EXPECT_EQ(item->ToString(), name);
        EXPECT_EQ(item->IsMediationClass(), provider == "admobm");
        EXPECT_EQ(game.logged("adBase: " + name + ",AddTestDevice: phone-7"), 1);
    }
    for (const char* unknown : {"AdMob", "U3D", "u3d2", ""})
        EXPECT_FALSE(kit.OnCreateAdItem(unknown)) << unknown;
}

TEST(AdHost, HooksHoldTheBannerBackAndHearOfItsState) {
    AdGame game(allAdsOf({"admob"}));
    std::vector<bool> states;
    bool allowed = false;
    game.ads().bannerStateCallback = [&states](bool shown) { states.push_back(shown); };
    game.ads().checkShowBannerCallback = [&allowed] { return allowed; };
    game.ads().HideBanner();
    // The check refuses this call, and no state is reported for it. The single false in the list
    // comes from HideBanner, and the later true from the call that was allowed.
    game.ads().ShowBanner();
    EXPECT_FALSE(game.shows("Banner admob-b"));

    allowed = true;
    game.ads().ShowBanner();
    EXPECT_TRUE(game.shows("Banner admob-b"));
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST(AdHost, TurningTheScreenRequestsAnewFromTheActiveItemsOnly) {
    AdGame game(allAdsOf({"admob", "admob2"}));
    game.take();
    game.ads().SetAdItemActive("admob", false);
    // The last argument is a delay in seconds: nothing is requested after 1.9, while the requests
    // are there after 2.9. The earlier take empties the record, so only events caused by the turn
    // are counted.
    game.ads().SetOrientation(true, true, true, 2);
    game.wait(1.9);
    EXPECT_FALSE(game.shows("Banner admob-b"));
    EXPECT_THAT(game.take(), IsEmpty());

    game.wait(1);
    EXPECT_EQ(game.count(AdEvent::rewardvideo_request, "admob"), 0);
    EXPECT_EQ(game.count(AdEvent::rewardvideo_request, "admob2"), 1);
    EXPECT_TRUE(game.shows("Banner admob2-b"));
}

TEST(AdHost, TheSecondNetworksBannerKeepsClearOfANotch) {
    const auto bannerHeight = [](platform::OperatingSystem system) {
        AdGame game(allAdsOf({"fb"}), {}, {.device{.platform = system, .unsafeEdges{.top = 44}}});
        float height = 0;
        scene().root().visit([&height](const Node& node) {
            if (node.name() == "Banner fb-b")
                height = node.toWorld().apply(node.rect().max).y;
        });
        return height;
    };
    // The top edge of the canvas lies at y = 640. With the same notch of 44, the banner starts 44
    // below it on Android but 40 below it on iOS.
    EXPECT_NEAR(bannerHeight(platform::OperatingSystem::IOS), 640 - 40, 1);
    EXPECT_NEAR(bannerHeight(platform::OperatingSystem::Android), 640 - 44, 1);
}

TEST(AdHost, ASecondStartKeepsTheFirstCanvasWhosePopUpsCloseTogether) {
    TestGame game;
    AdLogicManager& kit = AdLogicManager::Instance();
    // The second Init names another parent, yet the quit window must appear under the first
    // canvas.
    kit.Init(scene().root().addChild("Other"));
    // The answer tells whether there was anything to close, so it is false before the window opens
    // and true afterwards.
    EXPECT_FALSE(kit.CloseSelfAdDialog());
    kit.ShowQuit();
    EXPECT_EQ(game.control().adCanvas->getAll<ZQQuitWindow>().size(), 1U);
    EXPECT_TRUE(kit.CloseSelfAdDialog());
    // Closing takes some time, so the game has to settle before another quit window may be shown.
    game.settle();
    EXPECT_TRUE(kit.CanShowQuit());
}

} // namespace
} // namespace tavorin::test

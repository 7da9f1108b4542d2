/*
 * Runs the campaigns for other games against a local web server: the catalogue is fetched, its
 * pictures are downloaded and cached, and the interstitial, the quit dialog and the gift icon
 * offer them. The fixture serves a working catalogue, and a test replaces single answers before
 * the game or download starts. Downloads run in the order they were asked for, on which
 * waitForCampaigns and drain both rely. The requests the server has seen tell what came over the
 * network and what from the cache.
 */
#include "core/kit/PackageInstalledUtils.h"
#include "core/kit/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/AdGame.h"
#include "kit/AnalyticsFile.h"
#include "kit/promotion/AssetDownloader.h"
#include "kit/promotion/SelfAd.h"
#include "kit/promotion/SelfAdDialogs.h"
#include "platform/graphics/Bitmap.h"
#include "screens/levels/UILevel.h"
#include "screens/menus/UIOption.h"
#include "screens/menus/UIPause.h"
#include "screens/results/UILevelLose.h"
#include "screens/results/UILevelWin.h"
#include "support/Play.h"
#include "support/WebServer.h"

#include <sys/resource.h>

#include <csignal>

namespace tavorin::test {
namespace {

using namespace ZQ;
using namespace testing;

// Two campaigns can be shown, x.a and x.b. Around them lie entries that must do no harm: the game
// itself, whose own.png is not served, an icon that names no application, and x.gone, which config
// asks for but the catalogue lacks.
struct Promotion : Test {
    Promotion() {
        server.serve(
            "/list",
            R"({"icon":["own.png,1,org.example.tavorin","stray.png","a-icon.png,1,x.a","b-icon.png,2,x.b"],
            "app":[{"id":"org.example.tavorin","portrait_pic":["own.png"]},
                   {"id":"x.a","url":"https://a.example","portrait_pic":["a.png,1"]},
                   {"id":"x.b","url":"https://b.example","portrait_pic":["b.png"]}]})");
        for (const char* path : {"/stray.png", "/a-icon.png", "/b-icon.png", "/a.png", "/b.png"})
            server.serve(path, platform::encodePng(platform::Bitmap(4, 6, {255, 0, 0, 255})));
    }

    KitConfig config() const {
        // One base serves for the catalogue, the icons and the pictures, whose entries are bare
        // file names.
        const std::string base = server.url("/");
        return allAdsOf({"own"}, {{"own_opts", "conf=" + base + "list;icon_url=" + base + ";pic_url=" + base},
                                  {"recommend_ads", "exe=1;ids=x.gone/x.a/x.b"}});
    }

    // Looks at the last campaign only: pictures are fetched in catalogue order, so once x.b has
    // its own, the turn of x.a is over, whether it loaded or not. The size is tested first, so
    // back() is not called on an empty list.
    static bool waitForCampaigns(TestEngine& game) {
        return waitOnline(game, [] {
            const auto all = SelfAd::Instance().GetAllAds();
            return all.size() == 2 && all.back()->IsPortraitLoaded();
        });
    }

    /// Returns once every earlier download has ended.
    void drain(TestEngine& game) {
        bool done = false;
        server.serve("/last", "");
        // Queued behind the earlier downloads and their retries, so this callback comes after
        // theirs.
        AssetDownloader::Instance().DownloadContent(server.url("/last"), 0, 0, [&](auto&) { done = true; });
        ASSERT_TRUE(waitOnline(game, [&] { return done; }));
    }

    WebServer server;
};

TEST_F(Promotion, CampaignsShowInAllThreePlacesAndComeFromTheCacheAfterARestart) {
    AdGame game(config());
    ASSERT_TRUE(waitForCampaigns(game));

    // The campaigns take turns across the places: the interstitial shows x.a and the quit dialog
    // after it x.b, so tapping their pictures opens the two addresses in that order.
    ASSERT_TRUE(game.ads().ShowInterstitial());
    auto& interstitial = game.waitFor<SelfAdInterstitial>();
    EXPECT_TRUE(interstitial.uiAdImage->sprite);
    EXPECT_EQ(interstitial.boxRectTrans->size().y, 1180);
    game.tap(*interstitial.uiAdImageBtn);
    game.settle();
    EXPECT_EQ(game.count(AdEvent::interstitial_closed, "own"), 1);

    game.back();
    game.tap(*game.waitFor<SelfAdQuitDialog>().uiAdImg);
    game.back();
    game.waitFor<SelfAdQuitDialog>();
    game.tap("Leave");
    EXPECT_EQ(game.system.backgroundRequests, 1);
    EXPECT_THAT(game.system.openedUrls, ElementsAre("https://a.example", "https://b.example"));

    game.tap("Play");
    UIGiftIcon& icon = *game.waitFor<UILevel>().uiGiftIcon;
    for (const char* id : {"x.a", "x.b"}) {
        game.tap(icon);
        EXPECT_EQ(game.waitFor<SelfAdInterstitial>().adUnit->id, id);
        game.tap("Icons/close");
    }
    game.control().ShowOption();
    // This icon is good for one tap, which opens a campaign and hides the icon, whereas the one on
    // the level screen went on from x.a to x.b.
    UIGiftIcon& once = *game.waitFor<UIOption>().uiGiftIcon;
    game.tap(once);
    EXPECT_TRUE(game.find<SelfAdInterstitial>());
    EXPECT_FALSE(once.uiGiftGo->active());
    // Ids lose their dot in the events: x.a is reported as xa.
    EXPECT_THAT(analyticsEvents(game), IsSupersetOf({"AD_RECOMMEND_INTERSTITIAL:xa", "AD_RECOMMEND_QUIT:xb",
                                                     "AD_RECOMMEND_ICON:xb"}));

    game.restart();
    ASSERT_TRUE(waitForCampaigns(game));
    // Only the second /list follows the restart; icons and pictures are not fetched again.
    // stray.png is requested although it names no application.
    EXPECT_THAT(server.requests(), ElementsAre("/list", "/stray.png", "/a-icon.png", "/b-icon.png", "/a.png",
                                               "/b.png", "/list"));
}

TEST_F(Promotion, TheDialogsOfALevelOfferNoInstalledGameAndOutliveTheirCampaign) {
    Scenario scenario = withKitConfig(config(), experienced());
    // Set before the start, so that x.a already counts as installed when the campaigns load. Its
    // picture is then not even requested, as the last check shows.
    scenario.beforeStart = [] { PackageInstalledUtils::allInstalledPackages() = {"x.a"}; };
    TestGame game(scenario);
    ASSERT_TRUE(waitForCampaigns(game));
    // Works for any dialog with a uiGiftIcon and IsShow. The back key must close the offer alone
    // and leave the dialog beneath it open.
    const auto expectOffer = [&game](auto& dialog) {
        game.tap(*dialog.uiGiftIcon);
        EXPECT_EQ(game.waitFor<SelfAdInterstitial>().adUnit->id, "x.b");
        game.back();
        game.settle();
        EXPECT_FALSE(game.find<SelfAdInterstitial>());
        EXPECT_TRUE(dialog.IsShow());
    };

    startLevel(game, levelOf({"999", "999", "999", "999", "999"}));
    game.tap("Icons/pause");
    expectOffer(game.waitFor<UIPause>());
    game.tap("Continue");
    game.settle();
    // Plays until the level is lost; the cap of 200 ends the loop even if that does not happen.
    for (int volley = 0; volley < 200 && !game.control().CurrentGame().mGameOver; ++volley)
        playVolley(game);
    expectOffer(game.waitFor<UILevelLose>());
    game.tap("Icons/home");
    game.waitFor<UILevel>();

    startLevel(game, levelOf({"1"}));
    shoot(game, 90);
    expectOffer(game.waitFor<UILevelWin>());
    EXPECT_THAT(server.requests(), Not(Contains("/a.png")));
}

TEST_F(Promotion, TheShippedGameShowsNoGiftIcon) {
    TestGame game;
    game.tap("Play");
    EXPECT_FALSE(game.waitFor<UILevel>().uiGiftIcon->uiGiftGo->active());
}

TEST_F(Promotion, APictureThatDoesNotDecodeIsLoggedAndThePromptStillWorks) {
    // The body opens with the PNG signature, so it passes for a picture until it is decoded. The
    // wait below still succeeds because it depends on b.png.
    server.serve("/a.png", "\x89PNG\r\n\x1a\n and no more");
    AdGame game(config());
    ASSERT_TRUE(waitForCampaigns(game));
    game.back();
    game.waitFor<SelfAdQuitDialog>();
    EXPECT_EQ(game.logged("OnSetTexture www.error: the file is no picture"), 1);
    game.tap("Stay");
    EXPECT_FALSE(game.find<SelfAdQuitDialog>());
}

TEST_F(Promotion, ABadCatalogueIsLoggedAndWhatWasReadStays) {
    // Each case gives the answer, part of the logged line and the number of campaigns kept. The
    // cut-off body is complete JSON but is not used, since the transfer failed. In the last case
    // the number does not fit 32 bits, so reading ends at x.b: x.a stays, while x.b and x.c do
    // not.
    const std::tuple<WebAnswer, const char*, std::size_t> cases[] = {
        {{.status = 503}, "AssetDownloader: HTTP status 503", 0},
        {{.body = R"({"app":[{"id":"x.a"}]})", .fault = WebAnswer::Fault::CutOff}, "AssetDownloader: ", 0},
        {{R"({"app":[{"id":)"}, "SelfAd FromJson ex : ", 0},
        {{R"({"app":[{"id":"x.a"},{"id":"x.b","portrait_pic":["b.png,99999999999"]},{"id":"x.c"}]})"},
         "catalogue is ignored",
         1},
    };
    for (const auto& [answer, line, kept] : cases) {
        // Every case gets a new engine, so the count starts from nothing.
        TestEngine game;
        server.answer("/list", {answer});
        SelfAd::Instance().Init(server.url("/list"), server.url("/"), server.url("/"));
        drain(game);
        game.wait(1);
        EXPECT_GT(game.logged(line), 0) << line;
        EXPECT_EQ(SelfAd::Instance().GetAllAds().size(), kept) << line;
        // Even the campaign kept in the last case has no picture to show.
        EXPECT_FALSE(SelfAd::Instance().InterstitialReady(true));
    }
}

TEST_F(Promotion, DownloadsMergeRetryAndKeepTheirOrder) {
    TestEngine game;
    // Two failures and then the text, which the three retries allowed below can reach.
    server.answer("/flaky", {{.status = 500}, {.status = 500}, {"text"}});
    std::vector<std::string> results;
    for (const std::string path : {"/flaky", "/gone", "/flaky"}) {
        AssetDownloader::Instance().DownloadContent(
            server.url(path), 0, 3,
            [&, path](const std::string& text) { results.push_back(path + " " + text); });
    }
    drain(game);
    // Both requests for /flaky share one download, so its three attempts serve two callbacks.
    // /gone has one attempt and three retries, then ends without a callback.
    EXPECT_THAT(results, ElementsAre("/flaky text", "/flaky text"));
    EXPECT_THAT(server.requests(),
                ElementsAre("/flaky", "/flaky", "/flaky", "/gone", "/gone", "/gone", "/gone", "/last"));
}

TEST_F(Promotion, AWriteThatIsCutShortIsAFailedRequestAndLeavesNoFile) {
    TestEngine game;
    const std::string url = server.url("/big.png");
    constexpr rlim_t kRoom = 1 << 20;
    // Twice the limit, so the write has to break off part of the way.
    server.serve("/big.png", std::string(2 * kRoom, 'x'));

    // A limit on the size of files stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit only; with the hard one unchanged the process may raise it back
    // afterwards.
    const rlimit tight{kRoom, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which by default ends the process. When it is ignored, the
    // write fails with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    AssetDownloader::Instance().DownloadFile(url, 0, 1,
                                             [](auto&) { ADD_FAILURE() << "reported as a success"; });
    drain(game);
    // Restored before the checks, so that later writes do not run into the limit.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    // One attempt and the one retry allowed: the failed write is repeated like a failed transfer.
    EXPECT_THAT(server.requests(), ElementsAre("/big.png", "/big.png", "/last"));
    // Looks for names that begin with the MD5 sum of the address, so a partial file with a suffix
    // would be found too.
    for (const auto& file : std::filesystem::directory_iterator(game.dataFolder()))
        EXPECT_THAT(file.path().filename().string(), Not(StartsWith(Utils::Md5Sum(url))));
}

} // namespace
} // namespace tavorin::test

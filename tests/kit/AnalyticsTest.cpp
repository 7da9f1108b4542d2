/*
 * Sends events through the analytics manager and reads them back from the local file with
 * analyticsEvents. AnalyticsManager is a singleton that hands events to the receivers given to
 * Init, and an event sent before Init is lost. The running game sets this up by itself; on a bare
 * TestEngine the test has to do it. The file outlives a restart, so a test that restarts sets the
 * manager up again and still finds its earlier events.
 */
#include "core/kit/AndroidUtils.h"
#include "kit/AdGame.h"
#include "kit/AnalyticsFile.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/analytics/GaAnalytics.h"
#include "kit/analytics/ZQGameAnalytics.h"
#include "support/Play.h"

namespace tavorin::test {
namespace {

using namespace ZQ;
using namespace testing;

AnalyticsManager& startAnalytics() {
    AnalyticsManager::Instance().Init({std::make_shared<GaAnalytics>()});
    return AnalyticsManager::Instance();
}

TEST(Analytics, TheRunningGameReportsLevelsAdsAndAdErrors) {
    TestGame game(experienced());
    AdSdk::Instance().ShowRewardedVideo([] {});
    watchVideo(game);
    // With this item off the next request finds no ad, which gives the SdkError event expected
    // below.
    AdSdk::Instance().SetAdItemActive("admob", false);
    AdSdk::Instance().ShowRewardedVideo([] {});
    startLevel(game, levelOf({"1"}));
    playVolley(game);
    game.wait(3);

    EXPECT_THAT(analyticsEvents(game, "progression"), ElementsAre("Start 1", "Complete 1"));
    const auto events = analyticsEvents(game);
    for (const char* start :
         {"Notification:NtfOn", "ADRewardVideo:Request:", "ADRewardVideo:Open:", "ADRewardVideo:Finished:",
          "SdkError:ShowRewardVideo_Nofill", "GameWinScore 10"})
        EXPECT_THAT(events, Contains(StartsWith(start)));
}

TEST(Analytics, ComposesIdsAndDropsWhatHasNoReceiver) {
    TestEngine game;
    AnalyticsManager::Instance().OnEvent("Early");
    AnalyticsManager& analytics = startAnalytics();
    // A second Init, here without receivers, does not take away the first one's: the events below
    // still reach the file.
    analytics.Init({});
    analytics.OnEvent("Elsewhere", AnalyticsManager::Mode::Facebook);
    analytics.OnEvent("Empty", EventValues());
    analytics.OnEvent("Retry", "12");
    analytics.OnEvent("Bare", "");
    // An empty value is skipped and four at most are kept, in the order given: y drops out, 1, 2,
    // 3 and 4 join the id, and the 5 of u is cut off.
    analytics.OnEvent("Many",
                      EventValues{{"z", "1"}, {"y", ""}, {"x", "2"}, {"w", "3"}, {"v", "4"}, {"u", "5"}});
    // The kind of device is reported once however often this is called, hence a single Phone
    // below.
    analytics.LogIsTablet();
    analytics.LogIsTablet();
    analytics.LogGameTimeSpan();
    ZQAndroidUtils::OpenGooglePlayAppDetail("a.b");
    EXPECT_THAT(analyticsEvents(game),
                ElementsAre("Retry:12", "Bare", "Many:1:2:3:4", "Phone", "OpenGooglePlayAppDetail 1.0"));
}

TEST(Analytics, EachSpanOfPlayTimeIsReportedOnceItHasPassed) {
    TestEngine game;
    AnalyticsManager& analytics = startAnalytics();
    game.frameTime = 0.05;
    for (const std::size_t reported : {0U, 1U, 2U, 3U}) {
        // Each check falls 10 s before the next threshold: the totals are 1190, 1790, 2390 and
        // 2990 s, while the spans end at 1200, 1800 and 2400 s.
        game.wait(reported == 0 ? 1190 : 600);
        analytics.LogGameTimeSpan();
        EXPECT_EQ(analyticsEvents(game).size(), reported);
    }
    EXPECT_THAT(analyticsEvents(game),
                ElementsAre("GameTimeMore20Min", "GameTimeMore30Min", "GameTimeMore40Min"));
}

TEST(Analytics, TheReceiptReachesTheBackEndButNeitherLogNorFile) {
    struct Till : AnalyticsAbstract {
        void OnBusinessEvent(const std::string&, const std::string&, int, float,
                             const std::string& proof) override {
            receipt = proof;
        }
        std::string receipt;
    };
    TestEngine game;
    const auto till = std::make_shared<Till>();
    AnalyticsManager::Instance().Init({std::make_shared<GaAnalytics>(), till});
    // As a float, 0.29 lies slightly below its decimal value, so multiplying in double precision
    // and cutting off would give 28. The file must hold 29.
    AnalyticsManager::Instance().BusinessEvent("coins", "EUR", 7, 0.29F, "SECRET");
    EXPECT_EQ(till->receipt, "SECRET");
    EXPECT_EQ(game.logged("BusinessEvent itemId:coins,amount:7,currency:EUR"), 1);
    EXPECT_EQ(game.logged("SECRET"), 0);
    EXPECT_THAT(analyticsEvents(game, "business"), ElementsAre("EUR 29 coins coins GooglePlay true"));
}

TEST(Analytics, TheFileStaysBoundedAndKeepsTheNewestWholeLines) {
    TestEngine game;
    AnalyticsManager& analytics = startAnalytics();
    // Sixty events of a little over 10,000 bytes come to more than 600,000. The limit is checked
    // after each one, so trimming cannot be put off.
    for (int i = 0; i < 60; ++i) {
        analytics.OnEvent(std::to_string(i) + std::string(10'000, 'x'));
        ASSERT_LE(file_size(game.dataFolder() / LocalAnalytics::kFileName), LocalAnalytics::kMaxBytes);
    }
    const auto events = analyticsEvents(game);
    ASSERT_GT(events.size(), 10U);
    EXPECT_TRUE(events.back().starts_with("59x"));
}

TEST(Analytics, MilestonesAreSentOnceAndTheirDimensionOutlivesARestart) {
    TestEngine game;
    startAnalytics();
    ZQGameAnalytics milestones;
    // A completion before the first start returns 0 and leaves no event.
    EXPECT_EQ(milestones.LogEventGameComplete(), 0);
    EXPECT_TRUE(milestones.LogFirstGameStart());
    // Completions 1, 2, 3 and 5 are milestones; 4 and 6 are not.
    for (int i = 0; i < 6; ++i)
        milestones.LogEventGameComplete();
    game.frames();
    game.setPaused(true);

    game.restart();
    game.clock.advance(std::chrono::days(10));
    startAnalytics();
    ZQGameAnalytics later;
    EXPECT_FALSE(later.LogFirstGameStart());
    // Ten days after the first start is day 11, already past the seventh, so day7_login carries
    // 11.0. The second call adds nothing.
    later.LogEventDayLogin();
    later.LogEventDayLogin();
    EXPECT_THAT(analyticsEvents(game),
                ElementsAre("First_Game_Start", "First_Game_Complete", "Game_Complete_2", "Game_Complete_3",
                            "Game_Complete_5", "day7_login 11.0 Game_Complete_5"));
    // A group holds 500 levels counted from 1, so 500 closes the first and 501 opens the second.
    EXPECT_EQ(ZQGameAnalytics::MainLevelGroupKey(500), "MainLevel_01");
    EXPECT_EQ(ZQGameAnalytics::MainLevelGroupKey(501), "MainLevel_02");
    EXPECT_EQ(ZQGameAnalytics::LevelIndexKey(42), "L00042");
}

} // namespace
} // namespace tavorin::test

/*
 * Covers how ad settings are read, from single option strings to the choice between a remote
 * source and the local table. AdConfig is filled once per engine or game, and the ad manager waits
 * until it is ready. Remote settings come first where they are configured, and the local table
 * steps in when they cannot be used.
 */
#include "kit/config/AdConfig.h"

#include "kit/AdGame.h"
#include "kit/config/AdUtils.h"
#include "support/WebServer.h"

namespace tavorin::test {
namespace {

using namespace ZQ;
using testing::ElementsAre;
using testing::Pair;

// The address is pasted into the JSON as it is, so it must not contain quotes or backslashes.
Scenario withRemoteSettingsAt(const std::string& url) {
    return {.assets{{"ZQSdk/Settings.json", R"({"remoteConfigMode":2,"remoteSettingsUrl":")" + url + "\"}"}}};
}

// An entry is split at its first equals sign, so k gets "v=w". Entries without a name or without
// the sign are dropped, and spaces count as part of the name. ParserParams, in contrast, keeps
// both values of a repeated name.
TEST(Options, ANameKeepsItsFirstPlaceAndItsLastValue) {
    const Options options("fb=0;k=v=w;=5;lone;; k=1;fb=1");
    EXPECT_THAT(std::vector(options.begin(), options.end()),
                ElementsAre(Pair("fb", "1"), Pair("k", "v=w"), Pair(" k", "1")));
    EXPECT_THAT(AdConfig::ParserParams("a=1;k=v=w;a=2"), ElementsAre(Pair("a", "1"), Pair("a", "2")));
    // A plus sign stays a plus sign, and broken or cut-off escapes are left as they stand.
    EXPECT_EQ(AdUtils::Unescape("a%3Fb%3d+%zz%4"), "a?b=+%zz%4");
}

TEST(AdConfig, TheLocalTableSurvivesBadLinesAndBadNumbers) {
    // Lines count from 0, and the first is treated as a heading, so its resume_ad has no effect.
    // The options are the third field, which the ad_break line lacks. The second ad_opts line
    // replaces the first, so rect_on is lost, and its carriage return must not spoil full_on.
    TestEngine engine({.assets{{"Text/default.csv", "app_opts,header,resume_ad=1\n"
                                                    "ad_provider,,admob=1;fb=0;u3d=x;own=2\n"
                                                    "\n"
                                                    "ad_break,admob=1\n"
                                                    "ad_opts,,rect_on=1\n"
                                                    "ad_opts,,banner_on=2;retry_times=abc;full_on=1\r\n"
                                                    "full_opts_extra,,video_menu=99999999999"}}});
    AdConfig& config = AdConfig::Instance();
    EXPECT_TRUE(config.GetOpts("ad_opts").empty());
    config.Init({});
    ASSERT_TRUE(config.ready);
    EXPECT_THAT(config.providers, ElementsAre("admob", "own"));
    EXPECT_TRUE(config.showInterstitial);
    // Only 1 switches something on, so banner_on=2 does not; the unreadable retry count becomes 0.
    EXPECT_FALSE(config.showBanner || config.showRectangle || config.adResume || config.retry_times);
    EXPECT_TRUE(config.adBreaks.empty());
    // The number is too large for an int, so the default of 10 stays.
    EXPECT_EQ(config.video_menu, 10);
    EXPECT_EQ(engine.logged("default line : 2 is empty!"), 1);
    EXPECT_EQ(engine.logged("default line : 3 has fewer"), 1);
}

TEST(AdConfig, RemoteSettingsTakeThePlaceOfTheLocalTable) {
    WebServer server;
    // The list is the one value left out, hence three values in the log.
    server.serve("/kit.json", R"({"ad_provider":"fb=1","share":0.5,"flag":true,"list":[1]})");
    TestGame game(withRemoteSettingsAt(server.url("/kit.json")));
    // However slow the transfer is in real time, the game must not grow tired of waiting.
    game.frameTime = 0.0002;
    ASSERT_TRUE(
        waitOnline(game, [&game] { return game.logged("CorvaneRemoteConfig updated, values: 3") > 0; }));
    game.frameTime = 0.02;
    game.wait(1);

    AdConfig& config = AdConfig::Instance();
    EXPECT_THAT(config.providers, ElementsAre("fb"));
    EXPECT_EQ(config.DoubleValue("share"), 0.5);
    EXPECT_TRUE(config.BoolValue("flag"));
    // A number is not handed out as text.
    EXPECT_EQ(config.StringValue("share"), "");
}

TEST(AdConfig, UnusableRemoteSettingsGiveWayToTheLocalTableAfterTenSeconds) {
    WebServer server;
    server.serve("/broken", "{\"ad_provider\":");
    server.serve("/list", "[1]");
    // In turn: JSON that breaks off, JSON that is not an object, a page that does not exist and a
    // server that does not answer.
    for (const std::string& url :
         {server.url("/broken"), server.url("/list"), server.url("/none"), WebServer::deadUrl()}) {
        SCOPED_TRACE(url);
        TestGame game(withRemoteSettingsAt(url));
        EXPECT_FALSE(AdConfig::Instance().ready);
        EXPECT_TRUE(waitOnline(game, [&game] { return game.logged("the remote settings: ") > 0; }));
        // Eleven seconds leave one to spare after the ten-second wait for remote settings.
        EXPECT_TRUE(game.waitUntil([] { return AdSdk::Instance().IsVideoReady(); }, 11));
    }
}

TEST(AdConfig, TheAdManagerReportsOnceThatNoConfigurationComes) {
    TestEngine engine;
    AdRecord record;
    record.listen();
    AdSdk::Instance().Init(scene().root(), [](const std::string&) { return nullptr; });
    // No configuration was started, so the manager keeps asking in vain. Nothing is reported after
    // 19 seconds, and exactly one error after 49.
    engine.wait(19);
    EXPECT_TRUE(record.errors.empty());
    engine.wait(30);
    EXPECT_THAT(record.errors, ElementsAre(AdSdkError::fetch_remoteconfig_error));

    // The error does not end the waiting: a configuration that arrives later still starts the ads.
    AdConfig::Instance().Init({});
    engine.wait(0.3);
    EXPECT_TRUE(AdSdk::Instance().isAdInited);
}

} // namespace
} // namespace tavorin::test

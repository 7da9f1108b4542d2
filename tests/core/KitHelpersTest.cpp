/*
 * Checks the kit's helpers for logging, time, text, device, layout, store pages and files. Where a
 * helper reaches outside itself, the test builds a TestEngine first, sets its clock or device, and
 * then reads the effect from the engine's log, system or scene.
 */
#include "core/kit/AndroidUtils.h"
#include "core/kit/UIUtils.h"
#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "engine/ui/Image.h"
#include "platform/graphics/Bitmap.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace tavorin::test {
namespace {

using namespace ZQ;
using namespace std::chrono_literals;

TEST(KitHelpers, TheLogKeepsOnlyEnabledLevels) {
    TestEngine game;
    ZQLog::SetLogType(ZQLog::Enable_Warning | ZQLog::Enable_Error);
    ZQLog::Info("dropped");
    ZQLog::Warning("kept");
    // Matching the whole log shows that the dropped message left no entry at all, not even a blank
    // one.
    EXPECT_THAT(game.log, testing::ElementsAre(testing::EndsWith("2025-03-10 12:00:00 [ZQ] kept")));
    ZQLog::SetLogType(ZQLog::Enable_ALL);
    EXPECT_EQ(ZQLog::flag(), 15);
}

TEST(KitHelpers, TimesAreLocalAndDaysAreCalendarDays) {
    TestEngine game;
    // The engine's clock stands at noon, as the log test's time stamp shows, so this offset puts
    // local time one minute before midnight.
    game.clock.setUtcOffset(11h + 59min);
    const int now = TimerUtils::GetTimeStamp();
    const DateTime late = TimerUtils::UnixTimeStampToDateTime(now);
    EXPECT_EQ(TimerUtils::DateTimeText(late), "03/10/2025 23:59:00");
    EXPECT_EQ(TimerUtils::DateTimeText(TimerUtils::UnixTimeStampToShortDateTime(now)), "03/10/2025 00:00:00");
    // Two minutes pass midnight, so the dates differ by 1 although far less than 24 hours lie
    // between them. The sign follows the order of the arguments.
    EXPECT_EQ(TimerUtils::CompareIntervalDays(late, late + 2min), 1);
    EXPECT_EQ(TimerUtils::CompareIntervalDays(late + 2min, late), -1);

    // Hours appear from 3600 seconds on, and whole days are dropped: 25 * 3600 + 61 seconds are a
    // day, an hour, a minute and a second, shown as "01:01:01".
    for (const auto& [time, text] :
         {std::pair(59, "00:59"), {3600, "01:00:00"}, {25 * 3600 + 61, "01:01:01"}})
        EXPECT_EQ(TimerUtils::FormatTime(time), text);
}

TEST(KitHelpers, ReadsTexts) {
    // The last of several equal names wins, and values stay percent-encoded. What follows "#" is
    // no part of the query, and a value with a second "=" or an address without a scheme gives an
    // empty text.
    for (const auto& [url, value] : {std::pair("https://x.example/?a=1&b=2&a=3", "3"),
                                     {"market://details?a=p%20q#a=2", "p%20q"},
                                     {"https://x.example/?a=1=2", ""},
                                     {"https://x.example/#?a=1", ""},
                                     {"details?a=1&b=c:d", ""},
                                     {"", ""}})
        EXPECT_EQ(Utils::GetUrlParameter(url, "a"), value) << url;
    // The number does not fit an int, so the given default comes back instead of a cut-off value.
    EXPECT_EQ(Utils::ParserInt("99999999999", 7), 7);
    EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(KitHelpers, TheDeviceAnswersOnAndroidOnly) {
    for (const bool android : {true, false}) {
        // Both rounds describe the same device but for its platform, so a false on the desktop
        // comes from the platform and not from missing data.
        TestEngine game({.device = {.platform = android ? platform::OperatingSystem::Android
                                                        : platform::OperatingSystem::Desktop,
                                    .country = "SE",
                                    .tablet = true,
                                    .installedPackages = {"org.example.other"}}});
        EXPECT_EQ(Utils::IsAdRestrictArea(), android);
        EXPECT_EQ(DeviceUtils::IsTablet(), android);
        Utils::SentToBack();
        EXPECT_EQ(game.system.backgroundRequests, android ? 1 : 0);

        EXPECT_TRUE(PackageInstalledUtils::IsInstalled(host().device.identifier));
        EXPECT_FALSE(PackageInstalledUtils::IsInstalled("org.example.other"));
        // Must follow the two checks above: until this swap only the game's own identifier counts
        // as installed, and after it Android's package list is asked.
        PackageInstalledUtils::platformUtils() = std::make_unique<ZQAndroidPlatformUtils>();
        EXPECT_EQ(PackageInstalledUtils::IsInstalled("org.example.other"), android);
    }
}

TEST(KitHelpers, APositionCarriesOverToAnotherParent) {
    TestEngine game;
    // The two nodes differ in parent and in anchor, so copying the position's numbers would put
    // the second one elsewhere. World positions are compared because they do not depend on either.
    const Node& from = scene().root().addChild("From", at::topLeft(30, 40, {10, 10}));
    Node& to = scene().root().addChild("Parent", at::center(100, 50)).addChild("To", at::center(5, 5));
    to.setPosition(UIUtils::SwitchToRectTransform(from, to));
    EXPECT_EQ(to.worldPosition(), from.worldPosition());
}

TEST(KitHelpers, OpeningAStorePageIsReportedAndNeedsAName) {
    TestEngine game;
    std::vector<float> reports;
    // Set before both calls, so that the single report at the end proves that the empty name sent
    // none.
    ZQAndroidUtils::AnalyticsHook() = [&](const std::string&, float value) { reports.push_back(value); };
    ZQAndroidUtils::OpenGooglePlayAppDetail("");
    ZQAndroidUtils::OpenGooglePlayAppDetail("org.example.other");
    EXPECT_EQ(game.logged("packageName IsNullOrEmpty!"), 1);
    EXPECT_THAT(game.system.openedUrls, testing::ElementsAre(testing::EndsWith("id=org.example.other")));
    EXPECT_THAT(reports, testing::ElementsAre(1));
}

TEST(KitHelpers, APictureComesFromAFileAndTheCallbackRunsEvenWithoutOne) {
    TestEngine game;
    const auto file = game.dataFolder() / "new folder" / "picture.png";
    const auto copy = game.dataFolder() / "copy.png";
    // The folder in this path does not exist yet, so creating the file has to create it as well.
    Utils::CreateFile(file, platform::encodePng(platform::Bitmap(2, 2)));
    Utils::CopyFile(file, copy);
    // Copying does not overwrite: the second copy fails because the first is there. The copy is
    // then deleted, which leaves its path as the one without a file for the loop below.
    EXPECT_THROW(Utils::CopyFile(file, copy), std::system_error);
    Utils::DeleteFile(copy);

    for (const auto& path : {file, copy}) {
        Image& image = scene().root().addChild("Picture").add<Image>();
        bool finished = false;
        image.run(UIUtils::SetTexture(image, path.string(), [&finished] { finished = true; }));
        // The texture is set by a routine that the image runs over time, so the sprite can be
        // judged only once the callback has come. The wait also keeps `finished` alive for as long
        // as the callback needs it.
        EXPECT_TRUE(game.waitUntil([&finished] { return finished; }));
        EXPECT_EQ(static_cast<bool>(image.sprite), path == file);
    }
}

} // namespace
} // namespace tavorin::test

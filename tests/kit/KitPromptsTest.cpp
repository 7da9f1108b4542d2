/*
 * Brings up the kit's prompts in a running game, answers them by back key or tap, and checks what
 * reaches game.system: opened addresses, background requests and quit requests. Redirect settings
 * go in through the scenario because they take effect at start-up. Tests of that prompt start with
 * Greetings::Kept, so that it is still there to be answered.
 */
#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "kit/AdGame.h"
#include "kit/dialogs/ZQCommonMsgDialog.h"
#include "kit/dialogs/ZQQuitWindow.h"
#include "kit/promotion/SelfAdDialogs.h"
#include "kit/startup/AdLogicManager.h"
#include "platform/storage/Preferences.h"

namespace tavorin::test {
namespace {

using namespace ZQ;
using testing::ElementsAre;

// The tests below show what force selects: 1 opens the address without a prompt, 2 prompts with a
// Cancel button, and 3 prompts without one.
Scenario withRedirect(int force, const std::string& url) {
    return withKitConfig({{"app_opts", "force_redirect=" + std::to_string(force) + ";redirect_url=" + url}});
}

TEST(KitPrompts, TheBackKeyAsksBeforeTheGameLeavesForTheBackgroundOrOnADesktopQuits) {
    for (const auto device : {platform::OperatingSystem::Android, platform::OperatingSystem::Desktop}) {
        TestGame game({.device = {.platform = device}});
        game.back();
        game.waitFor<ZQQuitWindow>();
        // Asking again while the window is open must not stack a second one.
        AdLogicManager::Instance().ShowQuit();
        EXPECT_EQ(scene().root().getAll<ZQQuitWindow>().size(), 1U);
        game.back();
        game.settle();
        EXPECT_FALSE(game.find<ZQQuitWindow>());

        // Refers to the counter that this platform uses: Android goes to the background, a desktop
        // quits.
        int& left = device == platform::OperatingSystem::Android ? game.system.backgroundRequests
                                                                 : game.system.quitRequests;
        for (const char* answer : {"Stay", "Leave"}) {
            // Holds on both passes: nothing has left before Stay, and Stay itself keeps the
            // counter at 0.
            EXPECT_EQ(left, 0);
            game.back();
            game.waitFor<ZQQuitWindow>();
            game.tap(answer);
            EXPECT_FALSE(AdLogicManager::Instance().IsQuitDialogActive());
        }
        // The campaign's quit dialog leaves as the plain one does.
        auto& campaigns = ZQFloatDialog::Create<SelfAdQuitDialog>(*game.control().adCanvas, "ZQAdQuit");
        campaigns.ShowQuitDialog();
        campaigns.OnExitBtn();
        // One from Leave and one from the campaign's dialog. As the sum below is 2 as well, the
        // other platform's counter has stayed at 0.
        EXPECT_EQ(left, 2);
        EXPECT_EQ(game.system.backgroundRequests + game.system.quitRequests, 2);
    }
}

TEST(KitPrompts, TheQuitPromptSaysWhetherTheProgressIsSavedAsItStands) {
    TestGame game;
    // Leaves the prompt open. Call stay before the next use, since the back key closes a prompt
    // that is already open.
    const auto said = [&game] {
        game.back();
        return game.waitFor<ZQQuitWindow>().uiSaving->text();
    };
    const auto stay = [&game] {
        game.tap("Stay");
        game.settle();
    };
    EXPECT_EQ(said(), "Your progress is saved.");
    stay();

    platform::Database other(game.dataFolder() / "prefs.db", platform::Database::Access::Create);
    // BEGIN IMMEDIATE takes the database's write lock at once, so the coins added next cannot be
    // written until the ROLLBACK.
    other.execute("BEGIN IMMEDIATE");
    DataUser::Instance().AddUserCoins(1);
    EXPECT_EQ(said(),
              "Your latest progress is not saved yet. The game keeps trying to save it until it closes.");
    other.execute("ROLLBACK");
    // Gives the next retry time to come. The prompt opened by the last call of said is still there
    // and has to change its text by itself.
    game.wait(platform::Preferences::kLongestRetry);
    EXPECT_EQ(game.waitFor<ZQQuitWindow>().uiSaving->text(), "Your progress is saved.") << "while it is open";
    stay();

    const std::filesystem::path target = game.dataFolder() / "elsewhere";
    // The database becomes a symbolic link during the restart. Its content can still be reached
    // through the link, yet the prompt has to say that progress cannot be saved.
    game.restart(Greetings::Dismissed, [&] {
        std::filesystem::create_directory(target);
        std::filesystem::rename(game.dataFolder() / "prefs.db", target / "prefs.db");
        std::filesystem::create_symlink(target / "prefs.db", game.dataFolder() / "prefs.db");
    });
    EXPECT_EQ(said(), "Your progress cannot be saved on this device.");
    EXPECT_EQ(game.logged("The quit prompt says: Your progress cannot be saved on this device."), 1);
}

TEST(KitPrompts, TheUpgradePromptComesAtEveryStartAndOpensTheUnescapedAddress) {
    for (const int force : {2, 3}) {
        TestGame game(withRedirect(force, "https://example.org/get%3Fid=new"), {}, Greetings::Kept);
        game.waitFor<ZQCommonMsgDialog>();
        // Only mode 2 can be declined. Either button closes the prompt, but Ok alone opens the
        // address.
        EXPECT_EQ(game.shows("Cancel"), force == 2);
        game.tap(force == 2 ? "Cancel" : "Ok");
        EXPECT_FALSE(game.find<ZQCommonMsgDialog>());
        EXPECT_EQ(game.system.openedUrls.size(), force == 2 ? 0U : 1U);

        game.system.openedUrls.clear();
        game.restart(Greetings::Kept);
        game.tap("Ok");
        // %3F has turned into a question mark. The prompt came back after the restart in both
        // modes, whether it had been cancelled or accepted.
        EXPECT_THAT(game.system.openedUrls, ElementsAre("https://example.org/get?id=new"));
    }
}

TEST(KitPrompts, AForcedRedirectOpensOnlyAnAbsoluteAddressOfAnotherApplication) {
    // The flag tells whether the address opens. The second case names the game's own identifier,
    // the third lacks a scheme, and the last is empty.
    const std::pair<std::string, bool> cases[]{
        {"market://details?id=org.example.other", true},
        {"market://details?id=" + platform::Device().identifier, false},
        {"details?id=org.example.other", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        TestGame game(withRedirect(1, url), {}, Greetings::Kept);
        EXPECT_EQ(game.system.openedUrls, opens ? std::vector{url} : std::vector<std::string>());
        EXPECT_FALSE(game.find<ZQCommonMsgDialog>());
    }
}

TEST(KitPrompts, AMessageRunsItsButtonsCallbackBeforeClosingAndNeedsAButton) {
    TestGame game;
    Node& canvas = *game.control().adCanvas;
    // Without rows the dialog would have no button, so none is shown.
    ZQCommonMsgDialog::Show("Title", "Text", ZQCommonMsgDialog::Rows(), canvas);
    EXPECT_FALSE(game.find<ZQCommonMsgDialog>());

    bool wasOpen = false;
    // Records whether the dialog could still be found when the callback ran; if closing came
    // first, wasOpen would stay false.
    const Callback note = [&] { wasOpen = game.find<ZQCommonMsgDialog>(); };
    ZQCommonMsgDialog::Show(
        "Title", "Text",
        {{.id = 7, .text = "A"}, {.id = 8, .text = "B"}, {.id = 9, .text = "C", .callback = note}}, canvas);
    game.waitFor<ZQCommonMsgDialog>();
    game.tap("C");
    EXPECT_TRUE(wasOpen);
    EXPECT_FALSE(game.find<ZQCommonMsgDialog>());
}

TEST(KitStartUp, UnreadableSettingsLeaveTheKitToItsFallback) {
    // The text is valid JSON, but 3 is not accepted for this member, so reading the settings
    // fails. The fallback must still get a video ready.
    TestGame game({.assets{{"ZQSdk/Settings.json", "{\"isLogEnable\":3}"}}});
    EXPECT_EQ(game.logged("Error getting Settings: "), 1);
    EXPECT_EQ(AdSdk::REMOTECONFIG_MODE(), RemoteMode::Corvane);
    EXPECT_TRUE(game.waitUntil([] { return AdSdk::Instance().IsVideoReady(); }, 11));
}

} // namespace
} // namespace tavorin::test

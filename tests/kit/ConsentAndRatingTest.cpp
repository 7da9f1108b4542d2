/*
 * Checks the consent, age and rating questions, each of which stays away once it has been
 * answered. The answers are kept in saved state behind singletons, so the tests ask again, in part
 * after game.restart(), to see whether the question returns. Opened addresses are collected in
 * game.system.
 */
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/AdGame.h"
#include "kit/consent/AgeGate.h"
#include "kit/consent/ConsentDialog.h"
#include "kit/rating/RateController.h"
#include "kit/startup/AdLogicManager.h"

namespace tavorin::test {
namespace {

using namespace ZQ;

TEST(KitConsent, IsAskedOnceAndIgnoresTheBackKey) {
    TestGame game;
    AdLogicManager::Instance().ShowGDPRDialog();
    game.waitFor<ZQ::UIGDPRConfirmDialog>();
    game.back();
    game.tap("Disagree");
    EXPECT_EQ(game.saved("GDPRConfirm"), R"({"firstShow":false,"agree":false})");
    AdLogicManager::Instance().ShowGDPRDialog();
    EXPECT_FALSE(game.find<ZQ::UIGDPRConfirmDialog>());
}

TEST(AgeGate, NeedsAnAgeAndIsAskedOnce) {
    TestGame game;
    int confirmed = 0;
    const auto ask = [&] {
        ZQAgeGate::ShowAgeGate(*game.control().adCanvas, "https://example.org/privacy", [&] { ++confirmed; });
    };
    ask();
    auto& gate = game.waitFor<ZQAgeGate>();
    EXPECT_FALSE(AgeGateController::Instance().IsADForChild());
    game.tap("Confirm");
    // A second click, straight on the handler and still without an age, keeps the shake playing
    // and does not run the callback.
    gate.OnConfirmBtnClick();
    EXPECT_TRUE(gate.uiShakeAni->playing());
    EXPECT_EQ(confirmed, 0);
    game.settle();
    game.tap("Privacy policy");
    EXPECT_THAT(game.system.openedUrls, testing::ElementsAre("https://example.org/privacy"));

    // The age follows from where the slider is tapped. The loop ends on 17, so the confirmation
    // below stores a child's age, while 18 at the end no longer counts as one.
    for (const auto& [x, age] : {std::pair(280.0F, "100"), {-162.0F, "17"}}) {
        game.tapAt({x, gate.uiAgeText->node().worldPosition().y});
        EXPECT_EQ(gate.uiAgeText->text(), age);
    }
    game.tap("Confirm");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(AgeGateController::Instance().IsADForChild());

    game.restart();
    // With an age stored, asking again runs the callback without any tap.
    ask();
    EXPECT_EQ(confirmed, 2);
    AgeGateController::Instance().SetUserAge(18);
    EXPECT_FALSE(AgeGateController::Instance().IsADForChild());
}

TEST(Rating, AsksAtEveryNthOccasionUntilAnyAnswerAndOnlyFiveStarsOpenTheStore) {
    AdGame game(KitConfig{{"app_opts", "rate_pop=3"}});
    std::string asked;
    for (int occasion = 1; occasion <= 9; ++occasion) {
        // With rate_pop=3 the question comes at 3 and 6. The count outlives the restart after 4,
        // or the second would come at 7. The answer at 6 stops the question due at 9 and the count
        // itself, which is saved as 6.
        asked += RateController::Instance().IsShowRate() ? 'y' : '-';
        if (occasion == 4)
            game.restart();
        if (occasion == 6)
            RateController::Instance().Rate(4, "");
    }
    EXPECT_EQ(asked, "--y--y---");
    EXPECT_EQ(game.saved("RateCtrlSaveDate"), R"({"askedRateTime":6,"isRated":true})");
    RateController::Instance().Rate(5, "");
    // One address in all, so the four stars given earlier opened nothing.
    EXPECT_THAT(game.system.openedUrls, testing::ElementsAre("market://details?id=org.example.tavorin"));
}

} // namespace
} // namespace tavorin::test

/*
 * Builds the pack menu, the consent dialog and the coin store on a running game's canvas and then
 * uses them by taps, wheel and back key. prepare() makes a view without showing it, and each test
 * chooses how it appears: by a jump from another screen, as a pop-up or as a son of the home
 * screen. The checks cover what is drawn, where going back leads, and what is paid or saved.
 */
#include "support/Analytics.h"
// The views that no button of the game leads to, opened directly.
#include "core/stores/DataProgress.h"
#include "core/views/CurrentTopDialog.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screens/consent/UIGDPRConfirmDialog.h"
#include "screens/home/UIHome.h"
#include "screens/levels/UILevel.h"
#include "screens/packs/UIMenu.h"
#include "screens/packs/UIMenuItem.h"
#include "screens/skins/UISkin.h"
#include "screens/store/CoinReceiverCoin.h"
#include "screens/store/UIIAP.h"
#include "screens/store/UIIAPItem.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

template <class View>
View& prepare() {
    // Needs a running TestGame, whose canvas becomes the parent. The widgets are set up here
    // because callers reach into the view's members before it is first shown.
    View& view = UIDialog::Create<View>(*TestGame::control().canvas);
    view.InitWidgets();
    return view;
}

TEST(PackMenu, ShowsEachPacksStarsProgressAndState) {
    TestGame game;
    // Finishes all 100 levels of pack 0 and the first 50 of pack 1, with 2 stars each. Pack 1
    // therefore shows 50 * 2 = 100 of its 300 stars, and pack 2 stays locked.
    for (int level = 0; level < 150; ++level) {
        DataGameLevel& record = DataProgress::Instance().GetDataGameLevel(level / 100, level % 100);
        record = {record.level_id, Define::isFinish, 2, 0};
    }
    auto& menu = prepare<UIMenu>();
    game.control().uiHome->JumpTo(menu);
    game.settle();

    const auto& packs = menu.mMenuItemList;
    ASSERT_EQ(packs.size(), 10U);
    EXPECT_TRUE(game.shows("NORMAL"));
    EXPECT_TRUE(game.shows("100/300"));
    EXPECT_FLOAT_EQ(packs[1]->mUnlockProgress->fillAmount, 0.75F);
    EXPECT_TRUE(packs[0]->mCompetele->activeInScene());
    EXPECT_TRUE(packs[1]->mOpen->activeInScene());
    EXPECT_TRUE(packs[2]->mLock->activeInScene());
    EXPECT_FALSE(packs[2]->mProgress->active());

    // The last pack lies below the visible part of the list until the wheel scrolls to it.
    EXPECT_FALSE(game.shows("MASTER"));
    game.wheel({}, -20);
    game.frames();
    EXPECT_TRUE(game.shows("MASTER"));
}

TEST(PackMenu, LeadsToTheSkinsAndBackAndToLevelSelect) {
    TestGame game;
    auto& menu = prepare<UIMenu>();
    game.control().uiHome->JumpTo(menu);
    game.settle();

    game.tap("Balls");
    game.waitFor<UISkin>();
    game.back();
    game.waitFor<UIMenu>();
    game.tap("SIMPLE");
    game.waitFor<UILevel>();
    EXPECT_FALSE(menu.IsShow());

    // Coming from the level screen this time, going back has to return there, and the menu must
    // have closed again.
    game.control().uiLevel->JumpTo(menu);
    game.waitFor<UIMenu>();
    game.back();
    game.waitFor<UILevel>();
    EXPECT_FALSE(menu.IsShow());
}

TEST(GameConsent, IgnoresTheBackKeyAndSavesTheAnswer) {
    TestGame game;
    for (const auto& [answer, record] : {std::pair{"Disagree", R"({"firstShow":false,"agree":false})"},
                                         {"Agree", R"({"firstShow":false,"agree":true})"}}) {
        // Held by a Ref and not a plain reference, because the answer destroys the dialog and the
        // Ref is then tested for being empty.
        const Ref<UIGDPRConfirmDialog> dialog = UIDialog::Create<UIGDPRConfirmDialog>(*game.control().canvas);
        dialog->Show(true);
        // Scrolling is off while the dialog is still appearing. Once it has settled, the wheel
        // moves the text.
        EXPECT_FALSE(dialog->mScrollRect->enabled());
        game.settle();
        game.wheel({}, -1);
        EXPECT_GT(dialog->mScrollRect->content->position().y, 0);
        // The dialog has to survive this, or the tap on the answer below would find no button.
        game.back();
        game.settle();

        game.tap(answer);
        game.settle();
        EXPECT_FALSE(dialog);
        EXPECT_EQ(game.saved("GDPRConfirm"), record);
    }
}

TEST(CoinStore, OnlyAReceivedPackPaysAndItsCoinsFlyIntoTheCounter) {
    // On a tall phone with a notch, where the card is taller than the canvas and the counter far from its
    // middle.
    Scenario scenario = withCoins(5);
    scenario.screen = {1080, 2400};
    scenario.device.unsafeEdges = {.top = 130, .bottom = 60};
    TestGame game(scenario);
    auto& store = prepare<UIIAP>();
    store.Show(true);
    game.settle();
    EXPECT_EQ(store.mStoreItemList.front()->mDiscountText->text(), "");
    EXPECT_TRUE(game.shows("50%") && game.shows("30000"));

    UIIAPItem& pack = *store.mStoreItemList.at(1);
    game.tap(*pack.mCashText);
    // The test plays the shop's part by calling the callbacks itself. A failure is reported but
    // leaves the 5 coins as they were.
    pack.FailCallback();
    EXPECT_EQ(game.coins(), 5);

    pack.SuccessCallback();
    // The pack's 1100 coins are added to the balance at once: 5 + 1100 = 1105. The label follows
    // later.
    EXPECT_EQ(game.coins(), 1105);
    EXPECT_EQ(reported(game, "CONSUME:PAYMENT_FAILURE1100"), 1);
    EXPECT_EQ(reported(game, "CONSUME:PAYMENT_SUCCESS1100"), 1);
    game.wait(0.65);
    EXPECT_EQ(store.coins.back()->node().alpha, 1);
    // The coins are still in flight, so the label keeps the old amount although the balance has
    // already changed.
    EXPECT_EQ(store.mDiamondText->text(), "5");
    game.wait(1);
    // The counter's own coin is the last thing that it draws.
    const Node& counterCoin = *store.mDiamondText->node().parent()->parent()->children().back();
    for (const auto& coin : store.coins) {
        // The coins' own position and their place in the world are both checked, because on this
        // tall screen the right local position alone would not prove that they meet the counter.
        EXPECT_EQ(coin->node().position(), (Vec2{-272, 402}));
        EXPECT_LT(length(coin->node().worldPosition() - counterCoin.worldPosition()), 1);
    }
    EXPECT_EQ(store.mDiamondText->text(), "1105");
    EXPECT_EQ(game.control().uiHome->mCoin->plainText(), "1105");
}

TEST(CoinStore, HandsTheScreenBackWhetherItWasAPopUpOrASon) {
    TestGame game;
    UIHome& home = *game.control().uiHome;
    auto& store = prepare<UIIAP>();
    for (const bool asSon : {false, true}) {
        // As a son, the store takes the place of the home screen, which is closed. As a pop-up, it
        // leaves home showing underneath. Closing the store must end in the same state either way.
        if (asSon) {
            home.SetSonDialog(store);
            home.Close(false);
        } else {
            store.Show(true);
        }
        game.settle();
        EXPECT_EQ(home.IsShow(), !asSon);

        game.tap("Close");
        game.settle();
        EXPECT_FALSE(store.IsShow());
        // A son left in the list would mean that home still counts the store as open.
        EXPECT_TRUE(home.IsShow() && home.GetFloatSonDialog().empty());
        EXPECT_TRUE(CurrentTopDialog::Instance().mCurrentTopDialog == &home);
    }
}

} // namespace
} // namespace tavorin::test

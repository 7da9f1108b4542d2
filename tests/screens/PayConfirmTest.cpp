/*
 * Checks that the two payment prompts call back exactly once after Pay and not at all when the
 * player leaves. The callback runs when the dialog has closed, not on the tap, so the tests look
 * at the counter before and after settling.
 */
#include "screens/prompts/UITipNoStars.h"
#include "screens/prompts/UITipPayConfirm.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

TEST(PayConfirm, AnExactBalancePaysOnceAfterTheDialogHasClosed) {
    // The balance equals the price, which must still be enough; 99 in the next test is not.
    TestGame game(withCoins(100));
    int payments = 0;
    game.control().ShowPayConfirm("Halve Bricks Level!", 100, [&payments] { ++payments; });
    game.waitFor<UITipPayConfirm>();

    game.tap("Pay");
    game.tap("Pay");
    EXPECT_EQ(payments, 0);
    game.settle();
    EXPECT_EQ(payments, 1);
    EXPECT_FALSE(game.control().uiPayConfirm);
}

TEST(PayConfirm, TooFewCoinsOpenTheNoticeAndLeavingPaysNothing) {
    TestGame game(withCoins(99));
    int payments = 0;
    game.control().ShowPayConfirm("Halve Bricks Level!", 100, [&payments] { ++payments; });
    game.waitFor<UITipPayConfirm>();

    game.tap("Pay");
    game.waitFor<UITipNoStars>();
    // The back key closes the notice alone and leaves the confirmation open beneath it.
    game.back();
    game.settle();
    EXPECT_FALSE(game.control().uiNoStars);
    ASSERT_TRUE(game.control().uiPayConfirm);

    game.tap("Close");
    game.settle();
    EXPECT_FALSE(game.control().uiPayConfirm);
    EXPECT_EQ(payments, 0);
}

TEST(PlainPayPrompt, CallsBackOnceAfterPayAndNotAfterTheBackKey) {
    TestGame game;
    int payments = 0;
    game.control().ShoTipPay([&payments] { ++payments; });
    game.settle();
    // This first callback must stay unused: both prompts share the counter, so the single payment
    // at the end belongs to the second.
    game.back();
    game.settle();

    game.control().ShoTipPay([&payments] { ++payments; });
    game.settle();
    game.tap("Pay");
    game.tap("Pay");
    EXPECT_EQ(payments, 0);
    game.settle();
    EXPECT_EQ(payments, 1);
    EXPECT_FALSE(game.control().uiTipPay);
}

} // namespace
} // namespace tavorin::test

/*
 * Moves the test clock through the gift's four-hour wait and follows the gift from the button on
 * the level select to the coins. The first visit to the level select starts the wait, so
 * waitForTheGift goes there before it advances the clock, then restarts and opens the dialog. The
 * outcome of a video is switched through the shared ad script.
 */
#include "kit/clients/local/AdScript.h"
#include "platform/storage/LogSync.h"
#include "screens/gifts/TextScore.h"
#include "screens/gifts/UIFreeGift.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

using namespace std::chrono_literals;

void openLevelSelect(TestGame& game) {
    game.tap("Play");
    game.settle();
}

UIFreeGift& waitForTheGift(TestGame& game) {
    openLevelSelect(game);
    game.clock.advance(4h);
    game.restart();
    openLevelSelect(game);
    game.tap("Icons/gift");
    return game.waitFor<UIFreeGift>();
}

TEST(FreeGiftButton, IsLockedWhileCountingAndCountsEachSecondOnce) {
    for (const double watched : {1.0, 100.0}) {
        TestGame game;
        const auto start = game.clock.utcNow() + 60s;
        game.clock.set(start);
        openLevelSelect(game);
        EXPECT_TRUE(game.shows("03:59:59"));
        game.tap("Icons/gift");
        game.wait(watched);
        EXPECT_FALSE(game.control().uiFreeGift);

        game.restart();
        // Set from the start rather than advanced, so both runs reach the same instant: 14400 -
        // 200 - 1 = 14199 seconds, 03:56:39. Seconds taken off twice would show in the run that
        // watched for 100.
        game.clock.set(start + 200s);
        openLevelSelect(game);
        EXPECT_TRUE(game.shows("03:56:39")) << "14200 seconds, less the first step";
    }
}

TEST(FreeGiftButton, CatchesUpAfterTimeInTheBackground) {
    TestGame game;
    openLevelSelect(game);
    game.setPaused(true);
    game.clock.advance(4h - 5s);
    game.setPaused(false);
    game.wait(6);
    EXPECT_TRUE(game.shows("GET"));
}

TEST(FreeGiftButton, ItsStepsAreNoProgressAndReachTheDiskWhenConvenient) {
    TestGame game;
    openLevelSelect(game);
    // Lets earlier writes reach the disk first, so that the checks below see the countdown's steps
    // alone.
    ASSERT_TRUE(platform::logsSyncedWithin(platform::SyncedLog::kLazyWait * 2));
    game.wait(3);
    EXPECT_TRUE(game.shows("03:59:56"));
    EXPECT_FALSE(platform::logsSyncedWithin(platform::SyncedLog::kLongestWait * 3));
    EXPECT_TRUE(platform::logsSyncedWithin(platform::SyncedLog::kLazyWait * 2));
}

TEST(FreeGiftDialog, ClosedUnopenedItPaysOnceAndTheWaitBeginsAgain) {
    TestGame game;
    const int drawn = waitForTheGift(game).coinNum;
    EXPECT_GE(drawn, 20);
    game.tap("Close");
    // The second tap comes before the dialog has settled and must not pay again.
    game.tap("Close");
    game.settle();
    EXPECT_EQ(game.coins(), drawn);
    EXPECT_TRUE(game.shows("03:59:59"));
}

TEST(FreeGiftDialog, AWatchedVideoDoublesItOnceAndASkippedOneDoesNot) {
    TestGame game;
    UIFreeGift& gift = waitForTheGift(game);
    const int drawn = gift.coinNum;
    game.tap("Open");
    game.wait(3);

    ZQ::adScript().show = ZQ::AdScript::Show::Skipped;
    game.tap("x2");
    game.wait(3);
    // Neither opening the gift nor the skipped video has paid anything by now.
    EXPECT_EQ(game.coins(), 0);

    ZQ::adScript().show = ZQ::AdScript::Show::Watched;
    // The second tap must not double again: 20 drawn becomes 40, not 80.
    for (int tap = 0; tap < 2; ++tap) {
        game.tap("x2");
        game.wait(3);
    }
    EXPECT_EQ(gift.mTextScore->number(), 2 * drawn);
    game.tap("Collect");
    game.settle();
    game.restart();
    EXPECT_EQ(game.coins(), 2 * drawn);
}

TEST(FreeGiftDialog, AVideoThatEndsAfterTheDialogStillPays) {
    TestGame game;
    UIFreeGift& gift = waitForTheGift(game);
    // Copied now, since the dialog is closed before the video ends.
    const int drawn = gift.coinNum;
    game.tap("Open");
    game.wait(3);
    game.tap("x2");
    gift.Close(false);
    game.wait(7);
    game.tap("Collect");
    game.settle();
    EXPECT_EQ(game.coins(), 2 * drawn);
    EXPECT_TRUE(game.shows("+ " + std::to_string(2 * drawn)));
}

} // namespace
} // namespace tavorin::test

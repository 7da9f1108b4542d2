/*
 * Opens the small dialogs directly through the game's control, answers them as a player would and
 * checks what they show, log, pay and leave open. The rating prompt gets a new game for each
 * answer, so its log and coins start from nothing, while the guide and the prop tip are reopened
 * in one game to show that nothing lingers from the visit before.
 */
#include "engine/ui/Button.h"
#include "screens/tips/UITipRate.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

TEST(RatingPrompt, TheFirstStarTappedIsTheAnswerAndOnlyFiveOpenTheStore) {
    for (const int stars : {1, 4, 5}) {
        TestGame game;
        game.control().ShowRate();
        UITipRate& prompt = game.waitFor<UITipRate>();
        game.tap(*prompt.mStars[stars - 1]);
        // A tap on the second star and a close both follow before the first answer has settled.
        // Neither may log a second answer or pay again.
        game.tap(*prompt.mStars[1]);
        prompt.DoClose();
        game.settle();

        EXPECT_FALSE(game.control().uiRate);
        // The text without a number matches any answer, so this count proves that there was just
        // one. The next line proves which.
        EXPECT_EQ(game.logged("Rate star = "), 1);
        EXPECT_EQ(game.logged("Rate star = " + std::to_string(stars)), 1);
        // Four stars earn the same 5 coins as five but open no page.
        EXPECT_EQ(game.system.openedUrls.size(), stars == 5 ? 1U : 0U);
        EXPECT_EQ(game.coins(), 5);
    }
}

TEST(RatingPrompt, DecliningOrGoingBackAnswersZeroAndPaysNothing) {
    for (const bool byBackKey : {false, true}) {
        TestGame game;
        game.control().ShowRate();
        game.settle();
        byBackKey ? game.back() : game.tap("No, thanks");
        game.settle();

        EXPECT_FALSE(game.control().uiRate);
        // Leaving without a star is still logged, as zero stars.
        EXPECT_EQ(game.logged("Rate star = 0"), 1);
        EXPECT_EQ(game.coins(), 0);
    }
}

TEST(Guide, ShowsOnePageAtATimeAndAlwaysOpensOnTheFirst) {
    TestGame game;
    // The first visit ends on the "Items" page, so the second shows that the guide does not reopen
    // where it was left.
    for (int visit = 0; visit < 2; ++visit) {
        game.control().ShowGuide();
        game.settle();
        EXPECT_TRUE(game.shows("Drag to aim"));
        EXPECT_FALSE(game.shows("Splitter"));

        game.tap("Items");
        EXPECT_FALSE(game.shows("Drag to aim"));
        EXPECT_TRUE(game.shows("Splitter"));

        game.tap("Got it");
        game.settle();
        EXPECT_FALSE(game.control().uiGuide);
    }
}

TEST(PropTip, NamesOnlyThePropThatOpensAtTheLevel) {
    const std::map<int, std::string> kProps{
        {15, "Halve bricks"}, {20, "Extra balls"}, {30, "Break a row"}, {35, "Double life"}};
    TestGame game;
    // Level 25 is no key of the map, so there none of the four names may appear. At 20, only
    // "Extra balls" may.
    for (const int level : {15, 20, 25, 30, 35}) {
        game.control().ShowTipProp(level);
        game.settle();
        for (const auto& [opensAt, name] : kProps)
            EXPECT_EQ(game.shows(name), opensAt == level) << name << " at " << level;
        game.tap("Got it");
        game.settle();
    }
}

TEST(UnlockTip, NamesTheStarsNeeded) {
    TestGame game;
    game.control().ShowUnlockStage(240);
    game.settle();
    EXPECT_TRUE(game.shows("240"));
    game.tap("OK");
    game.settle();
    EXPECT_FALSE(game.control().uiTipUnlock);
}

} // namespace
} // namespace tavorin::test

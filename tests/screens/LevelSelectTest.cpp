/*
 * Drives level select and the level tip through a simulated game, mostly by tapping visible labels
 * and then reading what is shown or held in the control object. Most tests first write progress
 * into the shared level store, then enter through Play; the replay tests go on to show the screen
 * again with its jump flag raised. Two tests skip that route, checking the path functions directly
 * and opening the tip by hand. Level indices start at 0 while labels start at 1.
 */
#include "core/stores/DataProgressLevel.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/levels/LevelPath.h"
#include "screens/levels/UILevel.h"
#include "screens/levels/UILevelItem.h"
#include "screens/levels/UIReviewItem.h"
#include "screens/levels/UITipGameLevel.h"
#include "support/Play.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

// Finishes indices 0 to completed - 1 and unlocks the one after, so with 17 the current level is
// index 17, labelled 18. The store is filled before Play is tapped, so the screen opens on this
// progress.
UILevel& openLevelSelect(TestGame& game, int completed) {
    for (int level = 0; level < completed; ++level)
        DataProgressLevel::Instance().GetDataGameLevel(level) = {level, Define::isFinish, 3, 100};
    DataProgressLevel::Instance().GetDataGameLevel(completed).level_state = Define::unLock;
    game.tap("Play");
    return game.waitFor<UILevel>();
}

/// Shows level select as the next button does after the first clear of the first level.
UILevel& beginReplay(TestGame& game) {
    UILevel& screen = openLevelSelect(game, 1);
    // The flag goes up before the second Show, so that call already finds it set.
    screen.tipToJumpToGame = true;
    screen.Show(true);
    game.wait(0.3);
    return screen;
}

TEST(LevelPath, WindsThroughTheRowsAndBreaksOffAfterEachPack) {
    std::vector<int> levels;
    for (int slot = 10; slot < 20; ++slot)
        levels.push_back(snakeOrder(slot));
    // Rows hold five slots and every other one runs backwards: slot 15 holds level 19 and slot 19
    // holds level 15.
    EXPECT_EQ(levels, (std::vector{10, 11, 12, 13, 14, 19, 18, 17, 16, 15}));

    using enum PathStep;
    // Index 4 ends a rightward row and index 9 a leftward one, so both step down; 99 closes a pack
    // of a hundred and has no step.
    for (const auto& [level, step] :
         {std::pair{3, Right}, {4, Down}, {5, Left}, {9, Down}, {99, None}, {999, None}})
        EXPECT_EQ(stepAfter(level), step) << level;
}

TEST(LevelSelect, OpensARowAboveTheCurrentLevelAndOnlyUnlockedCellsTakeTaps) {
    TestGame game;
    openLevelSelect(game, 17);
    EXPECT_TRUE(game.shows("17/1000"));
    // 17 finished levels with 3 stars each make 51.
    EXPECT_TRUE(game.shows("51"));
    EXPECT_TRUE(game.shows("11"));
    // Label 11 is in the row above the current level's; label 10 belongs to the row before that
    // and must be out of view.
    EXPECT_FALSE(game.shows("10"));

    game.tap("19");
    game.settle();
    EXPECT_FALSE(game.control().uiTipGameLevel);

    game.tap("16");
    EXPECT_EQ(game.waitFor<UITipGameLevel>().mlevelId->text(), "Stage  16");
    EXPECT_EQ(game.control().mGameLevelId, 15);
}

TEST(LevelSelect, ScrollsToEitherEndWithAFewRowsOfCells) {
    TestGame game;
    UILevel& screen = openLevelSelect(game, 500);
    for (const auto& [notches, lastLevel] : {std::pair{-3.0F, "1000"}, {3.0F, "5"}}) {
        for (int turn = 0; turn < 100; ++turn)
            game.wheel({}, notches);
        EXPECT_TRUE(game.shows(lastLevel));
    }
    game.drag({0, -300}, {0, 300});
    game.wait(3);
    EXPECT_FALSE(game.control().uiTipGameLevel);

    // 45 cells are nine rows of five, far fewer than the levels, so slots out of view have no cell
    // and cellAt can return null below.
    EXPECT_LE(screen.node().getAll<UILevelItem>().size(), 45U);
    for (int slot = 0; slot < kLevelCount; ++slot) {
        if (const Node* cell = screen.mScrollController->cellAt(slot)) {
            EXPECT_EQ(cell->get<UILevelItem>()->mIdText->text(), std::to_string(snakeOrder(slot) + 1));
        }
    }
}

TEST(LevelSelect, LeavingDuringTheStarReplayOpensNoTipAndKeepsTheMode) {
    // The later tap leaves the screen still fading when the last star lands.
    for (const double delay : {0.0, 0.55}) {
        TestGame game(experienced());
        UILevel& screen = beginReplay(game);
        game.wait(delay);
        // Guards the setup: the replay must still be running when the tap comes, or the checks
        // below would prove nothing.
        ASSERT_TRUE(screen.tipToJumpToGame);
        game.tap("Icons/loop");
        game.wait(2);
        EXPECT_TRUE(game.control().uiGameEndless->IsShow());
        EXPECT_EQ(game.control().mGameMode, UIControl::kEndlessMode);
        EXPECT_FALSE(game.control().uiTipGameLevel);
        EXPECT_FALSE(screen.tipToJumpToGame);
    }
}

TEST(LevelSelect, ALevelPickedDuringTheReplayDoesNotLeadToTheLockedOneAfterIt) {
    TestGame game;
    const UILevel& screen = beginReplay(game);
    game.tap("2");
    game.back();
    game.wait(0.4);
    ASSERT_FALSE(game.control().uiTipGameLevel);
    ASSERT_TRUE(screen.tipToJumpToGame);
    game.wait(2);
    // Picking label 2 selects index 1, and the level after it, Stage 3, is still locked.
    EXPECT_FALSE(game.shows("Stage  3"));
    EXPECT_FALSE(screen.tipToJumpToGame);
}

TEST(LevelSelect, TheCoinOfferWaitsForTheReplayEvenWhenItsCellScrollsAway) {
    TestGame game;
    beginReplay(game);
    game.tap("Coins");
    EXPECT_FALSE(game.control().uiVideoAddHints);

    game.wheel({}, -20);
    game.wait(1);
    game.tap("Coins");
    EXPECT_TRUE(game.control().uiVideoAddHints);
}

TEST(LevelTip, PreviewsTheRowsAboveTheFirstUpwardsAndTintsOnlyBricks) {
    TestGame game;
    DataLevel level = levelOf({"5", "5 + 5", "5"});
    // After the comma, entries match cells by position: 4 and 5 get red, 6 gets text that is no
    // colour.
    game.control().ShowTipGameLevelManual(0, 2, level.brick_type, 1, "0,;;;;FF0000;FF0000;nonsense");
    UITipGameLevel& tip = game.waitFor<UITipGameLevel>();

    const auto cells = tip.UIBrickParent->getAll<UIReviewItem>();
    ASSERT_EQ(cells.size(), 22U);
    EXPECT_EQ(cells[4]->mFace->color, Color::rgb(0xFF0000));
    // Cell 5 holds the plus item, not a brick, so its red entry is ignored.
    EXPECT_EQ(cells[5]->node().getAll<Image>().at(0)->color, kWhite);
    // An unreadable entry falls back to the colour of a brick with no entry at all.
    EXPECT_EQ(cells[6]->mFace->color, cells[16]->mFace->color);
    EXPECT_GT(cells[16]->node().worldPosition().y, cells[5]->node().worldPosition().y);
    EXPECT_TRUE(tip.stars[1]->active());
    EXPECT_FALSE(tip.stars[2]->active());

    // The sign matters: -4 gives Brick4 while 4 gives BrickEmpty.
    for (const auto& [code, name] : {std::pair{-4, "Brick4"},
                                     {18, "Brick8"},
                                     {11, "Rowlaser"},
                                     {14, "Faker"},
                                     {4, "BrickEmpty"},
                                     {19, "BrickEmpty"}})
        EXPECT_EQ(UIReviewItem::CreateCurrentType(code), std::string("Review_New") + name);
}

} // namespace
} // namespace tavorin::test

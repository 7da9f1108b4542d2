/*
 * Unlocks the debug tools by tapping a sequence in the options, then drives their dialog and reads
 * the results from the stores and the screen. openDialog chains the steps in the order they need:
 * enter the sequence, go to the level select, where the bug icon shows, and open the dialog. The
 * overlay test needs no game and runs on a bare engine.
 */
#include "core/stores/DataProgressLevel.h"
#include "engine/motion/GameTime.h"
#include "engine/services/MessageBus.h"
#include "engine/ui/InputField.h"
#include "screens/debug/GameDebugTools.h"
#include "screens/debug/ShowFPS.h"
#include "screens/debug/UIGameDebug.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

const std::string kSequence = TAVORIN_DEBUG_SEQUENCE;

/// One visit to the options.
void enter(TestGame& game, const std::string& symbols) {
    game.tap("Icons/gear");
    game.settle();
    // A '1' in the sequence is a tap on Sound, any other character one on Contact us.
    for (const char symbol : symbols)
        game.tap(symbol == '1' ? "Sound" : "Contact us");
    game.back();
    game.settle();
}

void openLevelSelect(TestGame& game) {
    game.tap("Play");
    game.settle();
}

UIGameDebug& openDialog(TestGame& game) {
    enter(game, kSequence);
    openLevelSelect(game);
    game.tap("Icons/bug");
    return game.waitFor<UIGameDebug>();
}

void retype(TestGame& game, InputField& field, const std::string& text) {
    game.tap(field);
    while (!field.text().empty())
        field.onErase();
    game.type(text);
}

TEST(DebugMode, OnlyTheWholeSequenceInOneVisitUnlocksItAndOnlyForThisRun) {
    TestGame game;
    int messages = 0;
    bus().addListener(GameDebugTools::Msg_DebugStateChanged, game.control(), [&messages] { ++messages; });
    openLevelSelect(game);

    const std::string wrongStart = kSequence[0] == '1' ? "2" : "1";
    // Two parts in separate visits must not add up, and a wrong first tap spoils the visit even
    // when the whole sequence follows. The sequence must be longer than seven, or the first part
    // would already be all of it.
    for (const std::string& attempt : {kSequence.substr(0, 7), kSequence.substr(7), wrongStart + kSequence}) {
        enter(game, attempt);
        EXPECT_FALSE(game.shows("Icons/bug"));
    }

    enter(game, kSequence);
    EXPECT_TRUE(game.shows("Icons/bug"));
    enter(game, kSequence);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(game.logged(kSequence), 0);

    game.restart();
    openLevelSelect(game);
    EXPECT_FALSE(game.shows("Icons/bug"));
}

TEST(DebugMode, TheDialogOpensALevelAndSetsCoinsWithoutSaving) {
    TestGame game;
    UIGameDebug& dialog = openDialog(game);
    const std::string savedProgress = game.saved("DataGameLevelsName");

    // Levels are typed from one and stored from nought, so 42 unlocks index 41. The x is no number
    // and must leave that as it is.
    retype(game, *dialog.uiLeveLInputField, "42");
    game.tap("Open level");
    retype(game, *dialog.uiLeveLInputField, "x");
    game.tap("Open level");
    EXPECT_EQ(DataProgressLevel::Instance().GetDataGameLevel(41).level_state, Define::unLock);
    EXPECT_EQ(DataProgressLevel::Instance().GetDataGameLevel(42).level_state, Define::isLock);
    EXPECT_EQ(game.saved("DataGameLevelsName"), savedProgress);

    InputField& coins = *game.find<UIDebugItem>()->uiInputField;
    // The second 7 lifts the balance above nought again, so that the 0 after "many" shows a change
    // and not what -10 left.
    for (const auto& [typed, balance] :
         {std::pair{"7", 7}, {"-10", 0}, {"7", 7}, {"many", 0}, {"500", 500}}) {
        retype(game, coins, typed);
        game.tap("Set");
        EXPECT_EQ(game.coins(), balance);
        EXPECT_EQ(coins.text(), std::to_string(balance));
    }

    game.tap("Close");
    game.settle();
    EXPECT_TRUE(game.shows("41/1000"));
    EXPECT_TRUE(game.shows("123"));
    EXPECT_TRUE(game.shows("+ 500"));
}

TEST(DebugMode, NumbersOutOfRangeAreBroughtIntoIt) {
    TestGame game;
    UIGameDebug& dialog = openDialog(game);
    const std::tuple<InputField&, const char*, const char*> kCases[] = {
        {*dialog.uiLeveLInputField, "-5", "1"},
        {*dialog.uiLeveLInputField, "1200", "1000"},
        {*dialog.uiChapterInputField, "0", "1"},
        {*dialog.uiChapterInputField, "11", "10"},
    };
    for (const auto& [field, typed, shown] : kCases) {
        retype(game, field, typed);
        EXPECT_EQ(field.text(), shown);
    }
    game.tap("Open level");
    // Opening the last level, 1000, counts the 999 before it as complete.
    EXPECT_EQ(DataProgressLevel::Instance().GetGameModeLevelCompleteProgress(0), 999);
}

TEST(DebugMode, TheOverlayMeasuresFramesInRealTime) {
    TestEngine engine;
    engine.frameTime = 1.0 / 25;
    // At double speed 25 frames fill two game seconds, so an overlay on game time would show
    // 12.50, not 25.00.
    gameTime().scale = 2;
    assemble<ShowFPS>(scene().root(), at::fill(), buildShowFPS);
    engine.wait(0.4);
    EXPECT_TRUE(engine.shows("FPS:0.00"));
    engine.wait(1);
    EXPECT_TRUE(engine.shows("FPS:25.00"));
}

} // namespace
} // namespace tavorin::test

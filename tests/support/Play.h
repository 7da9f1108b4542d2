// Playing the real game in tests: tiny levels drawn as text, and volleys fired through real touches.
#pragma once

#include "gameplay/game/UIGameEndless.h"
#include "gameplay/game/UIGameLevel.h"
#include "support/TestGame.h"

namespace tavorin {
class UISkinItem;
}

namespace tavorin::test {

/// A level from a picture of its rows, top row first, with cells separated by blanks. Rows shorter than the
/// board are centred, so a row of one cell stands straight above the launcher.
///
///     .                        empty
///     7                        a brick with that number
///     B7 R7 C7 X7              bomb, row, column and cross bricks
///     L7 F7 T7 J7              triangles with the right angle lower left, upper left, upper right, lower
///     right
///     + $ shield split shuffle items, and the lasers - | #
DataLevel levelOf(const std::vector<std::string>& picture, int balls = 1, int targetScore = 100, int id = 0);

/// The scenario of a player who has played before, so that no guide opens over the first game.
Scenario experienced(Scenario scenario = {});

/// Both leave whatever screen is up, start the game, and run until it takes a shot or a pop-up covers it.
UIGameLevel& startLevel(TestGame& game, const DataLevel& level);
UIGameEndless& startEndless(TestGame& game);

/// From the home screen, through level select, to the ball screen.
void openSkins(TestGame& game);
/// The ball screen's cell of a skin.
UISkinItem& skinCell(int id);

/// A point of the world in the field's own units and origin, those of field::kBounds, on any screen shape.
Vec2 onTheField(const GameScreen& screen, Vec2 world);

/// Presses the field so as to aim at an angle, in degrees from the right, and holds.
void aim(TestGame& game, float degrees);
/// Aims and lets go.
void shoot(TestGame& game, float degrees);
/// Runs until the launcher is free again or a pop-up is open. Throws when neither comes.
void waitForTurn(TestGame& game);
/// Shoots and waits for the turn.
void playVolley(TestGame& game, float degrees = 90);

} // namespace tavorin::test

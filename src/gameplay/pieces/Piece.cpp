/*
 * Gives pieces their place in a cell and their way to the board, which is looked up through the
 * current game on each call and not stored.
 */
#include "gameplay/pieces/Piece.h"

#include "gameplay/Field.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/GameScreen.h"

namespace tavorin {

Board& Piece::CurrentBoard() {
    return UIControl::gUIControl->CurrentGame().GetBoard();
}

void Piece::PutInCell(Node& parent, int row, int column) {
    mRow = row;
    mColumn = column;
    // Scale and position are relative to the parent, so it is set before them.
    node().setParent(parent);
    node().setScale(1);
    node().setPosition(field::cellPosition(row, column));
}

} // namespace tavorin

// What bricks and items have in common: a cell on the board of the current mode.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class Board;

class Piece : public Component {
public:
    int mRow = 0;
    int mColumn = 0;

protected:
    static Board& CurrentBoard();

    void PutInCell(Node& parent, int row, int column);
};

} // namespace tavorin

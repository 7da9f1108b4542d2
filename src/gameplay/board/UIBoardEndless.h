// The board of the endless mode: it makes up its rows, and saves the run so that it can be resumed.
#pragma once

#include "gameplay/board/Board.h"

namespace tavorin {

class UIBoardEndless final : public Board {
public:
    /// A new run whose first row is that floor.
    void StartCheckPointNewGame(int checkpoint);
    /// Resumes a saved run. The grids are taken by value, since starting saves over them.
    void StartNewGame(IntGrid boardBrickList, IntGrid boardValueList);
    void NextFloor() override;

    /// When the field is clear past the first floor, stores that floor as the checkpoint and returns true.
    bool ShowCheckpoint();
    void SaveProgress();
    /// The plain bricks alive in the newest row.
    int GetCurrentFloorBrickNum() const;

    /// The same count when the game started.
    int mLastFloorBrickNum = 0;

private:
    NewBrick* BuildBrick(int column, int code, int value) override;
    void AfterRowsRemoved() override;
    void AfterChange() override { SaveProgress(); }

    void GenerateRow();
    void MoveIn(Callback finishCallback);
};

} // namespace tavorin

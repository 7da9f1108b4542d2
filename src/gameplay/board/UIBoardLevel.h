// The board of the level mode: it deals a level's rows, keeps the score and knows when the level is won.
#pragma once

#include "gameplay/board/Board.h"

namespace tavorin {

class UIBoardLevel final : public Board {
public:
    /// Any earlier game has been torn down.
    void StartLevelNewGame(IntGrid allBrickList, IntGrid allValueList, TextGrid allLayoutColorhexList);
    void NextFloor() override;
    void RemoveBrickItem(int row, int column) override;
    void DestroyAllChild() override;
    void DestoryOneLayout();

    /// True, for good, once the last row has been built and no brick is left.
    bool CheckFinishGame();
    int GetLevelScore() const { return mCurrentScore; }
    int GetLevelStar() const;
    /// The points of the latest break.
    int GetCurrentBreakBrickScore() const;
    /// Empty once the last row has been built.
    std::string GetRemainRow() const;

    /// The two board props, each after its effect has played.
    void PropBricksCutValue();
    void PropBricksCutRow();

    int mCurrentScore = 0;
    /// Bricks removed since the last row advance.
    int mBreakBrickNumPerShoot = 0;
    bool mFinishedGame = false;

private:
    NewBrick* BuildBrick(int column, int code, int value) override;
    void AfterRowsRemoved() override;
    void EndCombo() override { mBreakBrickNumPerShoot = 0; }

    void BuildLevelRow(int row);
    int LevelRowCount() const { return static_cast<int>(mBoardAllBrickList.size()); }
    void ReportState(bool runProgress) const;
    void FinishIfCleared();
    Routine FinishedGame();

    IntGrid mBoardAllBrickList;
    IntGrid mBoardAllValueList;
    TextGrid mBoardAllColorHexList;
    RoutineHandle mFinishedGameCoroutine;
};

} // namespace tavorin

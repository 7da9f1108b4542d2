// The grid of pieces that moves down a row after every volley, as both modes have it.
#pragma once

#include "core/levels/GridText.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "gameplay/board/BrickList.h"

namespace tavorin {

class GameScreen;
class Item;

/// Row 0 is the first built and the lowest on screen.
class Board : public Component {
public:
    static constexpr int mMaxRow = kColumnReach;
    static constexpr int mMaxColumn = kBoardColumns;

    /// After every volley.
    virtual void NextFloor() = 0;
    /// Moves the board down by that many rows, once no pop-up is open.
    void MoveToCurrentFloor(int floor, Callback finishCallback);
    /// Clears the row that reached the dead line and the two above it.
    void ContinueGame(int rowFrom);
    void BricksCutValue();
    void BricksCutRow();
    /// Removes every piece and cancels whatever the board had under way.
    virtual void DestroyAllChild();

    // What the pieces report.

    virtual void RemoveBrickItem(int row, int column);
    void RemoveOtherItem(int row, int column);
    void UpdateBrickValue(int row, int column);
    void SetBrickValue(int row, int column, int value);

    // Live bricks.

    /// Null for an empty cell, or one off the board.
    NewBrick* GetBrick(int row, int column) const;
    BrickList GetRowBricks(int rowIndex) const;
    BrickList GetColumnBricks(int columnIndex) const;
    BrickList GetCrossBricks(int rowIndex, int columnIndex) const;
    BrickList GetAroundBricks(int rowIndex, int columnIndex) const;
    /// Nothing when no brick is left.
    std::optional<int> GetLowestBrickRow() const;

    Ref<GameScreen> mScreen;
    Ref<Node> mBrickParent;
    /// Where the board stands before its first move.
    Vec2 mStartPosition;

    /// The newest row.
    int mCurrentFloorIndex = 0;
    /// The codes and values of the rows built so far. A cell's code becomes 0 when its piece goes.
    IntGrid mBoardBrickList;
    IntGrid mBoardValueList;
    bool mMovingFloor = false;

protected:
    /// Back to the start position, without rows.
    void Reset();
    /// Appends a row, which becomes the newest. Missing cells are empty.
    void BuildRow(std::vector<int> codes, std::vector<int> values);
    void RemoveRowBrick(int rowFrom, int rowNum);

    /// Places the brick of a cell in the newest row. Null for a code that is no brick in this mode.
    virtual NewBrick* BuildBrick(int column, int code, int value) = 0;
    virtual void AfterRowsRemoved() = 0;
    virtual void EndCombo() {}
    /// The board has changed other than by a ball.
    virtual void AfterChange() {}

private:
    Routine DoMoveToCurrentFloor(int floor, Callback finishCallback);
    void SetAllBrickCollider(bool enabled);
    void UpdateSituation();
    void ClearRows();
    std::vector<NewBrick*> LiveBricks() const;
    int RowCount() const { return static_cast<int>(mAllBricks.size()); }

    std::vector<std::array<Ref<NewBrick>, kBoardColumns>> mAllBricks;
    std::vector<Ref<Item>> mItems;
    RoutineHandle mMoveFloorCoroutine;
    TweenHandle mMoveTween;
};

} // namespace tavorin

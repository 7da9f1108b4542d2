/*
 * Keeps the grid of pieces, with tables of codes and values that run row for row beside the live
 * bricks. BuildRow appends to all three, and the removal and value methods keep the tables in step
 * as pieces change. A move waits in a routine until the screen is not paused, refreshes the pieces
 * and starts a tween, whose end calls the caller back. Emptied rows stay in place, so a row index
 * holds until ClearRows drops them all.
 */
#include "gameplay/board/Board.h"

#include "engine/physics/Collider.h"
#include "gameplay/game/GameScreen.h"
#include "gameplay/pieces/Items.h"
#include "gameplay/pieces/NewBrick.h"
#include "gameplay/sound/Speaker.h"

namespace tavorin {
namespace {

/// Lets a new row pop in before it moves.
constexpr double kPauseBeforeRowMove = 0.3;
constexpr float kRowMoveTime = 0.2F;
constexpr float kMoveInTime = 0.5F;
constexpr int kRowsClearedByRevive = 3;

struct Step {
    int rows;
    int columns;
};

/// In the order in which a bomb takes them.
constexpr std::array<Step, 8> kNeighbours{
    {{1, -1}, {0, -1}, {-1, -1}, {1, 0}, {-1, 0}, {1, 1}, {0, 1}, {-1, 1}}};

} // namespace

void Board::Reset() {
    node().setPosition(mStartPosition);
    ClearRows();
}

void Board::ClearRows() {
    mBoardBrickList.clear();
    mBoardValueList.clear();
    mAllBricks.clear();
    mItems.clear();
}

void Board::BuildRow(std::vector<int> codes, std::vector<int> values) {
    // A code without a value is dropped: three codes with two values keep two, and the padding
    // below makes the third cell empty.
    codes.resize(std::min(codes.size(), values.size()));
    codes.resize(kBoardColumns, cell::kEmpty);
    values.resize(kBoardColumns, 0);

    // Read before the row is appended, so the count is the new row's index.
    mCurrentFloorIndex = RowCount();
    // This reference dies if mAllBricks grows, so BuildBrick must not build another row.
    auto& bricks = mAllBricks.emplace_back();
    for (int column = 0; column < kBoardColumns; ++column) {
        // An item needs no value, since its code is tested first; a brick needs at least 1.
        if (const auto type = itemTypeOf(codes[column]))
            mItems.emplace_back(Item::Create(*type))->Init(*mBrickParent, mCurrentFloorIndex, column);
        else if (values[column] >= 1)
            bricks[column] = BuildBrick(column, codes[column], values[column]);
    }
    // Stored only after the pieces are built, so BuildBrick has to use its arguments and not look
    // up the new row here.
    mBoardBrickList.push_back(std::move(codes));
    mBoardValueList.push_back(std::move(values));
}

void Board::MoveToCurrentFloor(int floor, Callback finishCallback) {
    mMoveFloorCoroutine = run(DoMoveToCurrentFloor(floor, std::move(finishCallback)));
}

Routine Board::DoMoveToCurrentFloor(int floor, Callback finishCallback) {
    const bool oneRow = floor == 1;
    mMovingFloor = true;
    if (oneRow)
        co_await seconds(kPauseBeforeRowMove);
    while (mScreen->GetPauseState())
        co_await nextFrame();
    // A game that finished during the wait ends the move here, without calling finishCallback.
    if (mScreen->mFinishedGame)
        co_return;

    EndCombo();
    SetAllBrickCollider(true);
    UpdateSituation();
    // Holds its own copy of the callback, because the routine can be over before the tween
    // completes.
    const auto arrive = [this, finishCallback] {
        Speaker::Instance().PlayNextFloor();
        // Cleared before the callback, which therefore finds the board at rest and may start
        // another move.
        mMovingFloor = false;
        finishCallback();
    };
    mMoveTween = tween(node(), {.property = Property::Y,
                                .to = node().position().y - kCellSize * static_cast<float>(floor),
                                .duration = oneRow ? kRowMoveTime : kMoveInTime,
                                .ease = oneRow ? Ease::OutBack : Ease::OutQuad,
                                .onComplete = arrive});
}

void Board::SetAllBrickCollider(bool enabled) {
    for (NewBrick* brick : LiveBricks())
        brick->mCollider->setEnabled(enabled);
}

void Board::UpdateSituation() {
    // Empty references go first, because the loop below calls through each one.
    std::erase(mItems, nullptr);
    for (const Ref<Item>& item : mItems)
        item->UpdateState();
    // The newest index plus one is the number of rows built.
    for (NewBrick* brick : LiveBricks())
        brick->UpdateWarningState(mCurrentFloorIndex + 1);
    AfterChange();
}

// GetRowBricks returns a list of its own, so cells can be emptied while their bricks die. Rows
// beyond the newest give no bricks, so the range may run past the end.
void Board::RemoveRowBrick(int rowFrom, int rowNum) {
    bool anyDied = false;
    for (int row = rowFrom; row < rowFrom + rowNum; ++row) {
        for (NewBrick* brick : GetRowBricks(row)) {
            brick->BrickDead(nullptr, false);
            anyDied = true;
        }
    }
    EndCombo();
    // Once for the whole range, however many bricks went.
    if (anyDied)
        Speaker::Instance().PlayBreakBrick();
    AfterRowsRemoved();
}

void Board::ContinueGame(int rowFrom) {
    // From row 4 this takes rows 4, 5 and 6; higher indices are higher on screen.
    RemoveRowBrick(rowFrom, kRowsClearedByRevive);
    UpdateSituation();
}

void Board::BricksCutValue() {
    for (NewBrick* brick : LiveBricks())
        brick->CutValue();
    Speaker::Instance().PlayBreakBrick();
    AfterChange();
}

void Board::BricksCutRow() {
    if (const auto row = GetLowestBrickRow()) {
        RemoveRowBrick(*row, 1);
        AfterChange();
    }
}

void Board::DestroyAllChild() {
    // The routine and the tween stop first, so that no arrival calls back into a board that has
    // been emptied.
    mMoveFloorCoroutine.stop();
    mMoveTween.kill();
    const std::vector<NewBrick*> bricks = LiveBricks();
    for (NewBrick* brick : bricks)
        brick->BrickDead(nullptr, false);
    for (const auto& piece : mBrickParent->children())
        piece->destroy();
    if (!bricks.empty())
        Speaker::Instance().PlayBreakBrick();
    // Comes last, because a dying brick that reports its cell through at() needs the rows to
    // exist.
    ClearRows();
}

void Board::RemoveBrickItem(int row, int column) {
    mBoardBrickList.at(row).at(column) = cell::kEmpty;
    mBoardValueList.at(row).at(column) = 0;
    mAllBricks.at(row).at(column) = nullptr;
}

void Board::RemoveOtherItem(int row, int column) {
    mBoardBrickList.at(row).at(column) = cell::kEmpty;
}

void Board::UpdateBrickValue(int row, int column) {
    --mBoardValueList.at(row).at(column);
}

void Board::SetBrickValue(int row, int column, int value) {
    mBoardValueList.at(row).at(column) = value;
}

// The bounds check lets the neighbour and column searches ask beyond the edges without checks of
// their own.
NewBrick* Board::GetBrick(int row, int column) const {
    const bool onBoard = row >= 0 && row < RowCount() && column >= 0 && column < kBoardColumns;
    return onBoard ? mAllBricks[row][column].get() : nullptr;
}

// A snapshot, so callers can go on looping while bricks leave the grid.
std::vector<NewBrick*> Board::LiveBricks() const {
    std::vector<NewBrick*> bricks;
    for (int row = 0; row < RowCount(); ++row) {
        for (NewBrick* brick : GetRowBricks(row))
            bricks.push_back(brick);
    }
    return bricks;
}

std::optional<int> Board::GetLowestBrickRow() const {
    for (int row = 0; row < RowCount(); ++row) {
        if (!GetRowBricks(row).empty())
            return row;
    }
    return std::nullopt;
}

BrickList Board::GetRowBricks(int rowIndex) const {
    BrickList bricks;
    for (int column = 0; column < kBoardColumns; ++column)
        bricks.add(GetBrick(rowIndex, column));
    return bricks;
}

BrickList Board::GetColumnBricks(int columnIndex) const {
    BrickList bricks;
    // Looks at the newest mMaxRow rows. With fewer built the start is negative, and GetBrick
    // answers null for those.
    for (int row = RowCount() - mMaxRow; row < RowCount(); ++row)
        bricks.add(GetBrick(row, columnIndex));
    return bricks;
}

BrickList Board::GetCrossBricks(int rowIndex, int columnIndex) const {
    BrickList bricks = GetRowBricks(rowIndex);
    for (NewBrick* brick : GetColumnBricks(columnIndex)) {
        // The brick at the crossing came with the row already and would otherwise be listed twice.
        if (brick->mRow != rowIndex)
            bricks.add(brick);
    }
    return bricks;
}

BrickList Board::GetAroundBricks(int rowIndex, int columnIndex) const {
    BrickList bricks;
    for (const Step step : kNeighbours)
        bricks.add(GetBrick(rowIndex + step.rows, columnIndex + step.columns));
    return bricks;
}

} // namespace tavorin

/*
 * Runs the endless board on rows that are either rolled by RowGenerator or taken from a saved run.
 * Both kinds of start reset the board, build their rows and then go through MoveIn, which notes
 * the brick count that later rows are measured against. From then on NextFloor adds a single row
 * at a time and shows the new floor on the screen.
 */
#include "gameplay/board/UIBoardEndless.h"

#include "core/stores/DataUser.h"
#include "engine/services/Log.h"
#include "gameplay/board/RowGenerator.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameEndless.h"
#include "gameplay/pieces/NewBrick.h"

namespace tavorin {
namespace {

UIGameEndless& endlessScreen() {
    return *UIControl::gUIControl->uiGameEndless;
}

} // namespace

void UIBoardEndless::StartCheckPointNewGame(int checkpoint) {
    Reset();
    // Blank rows stand in for the floors already passed, because the index of a generated row is
    // the size of the grid. Checkpoint 5 builds four of them, so the first real row gets index 4,
    // which is floor 5.
    for (int floor = 1; floor < checkpoint; ++floor)
        BuildRow({}, {});
    GenerateRow();
    MoveIn([checkpoint] { endlessScreen().ShowStartCheckpoint(checkpoint); });
}

void UIBoardEndless::StartNewGame(IntGrid boardBrickList, IntGrid boardValueList) {
    Reset();
    for (std::size_t row = 0; row < boardBrickList.size(); ++row)
        BuildRow(std::move(boardBrickList[row]), std::move(boardValueList.at(row)));
    MoveIn([] { endlessScreen().ShowResumeChallenge(); });
}

void UIBoardEndless::MoveIn(Callback finishCallback) {
    // Taken after the rows are built, so that it describes this run. The first row of a checkpoint
    // run is generated before this, but it sees no bricks now and so does not depend on the old
    // count.
    mLastFloorBrickNum = GetCurrentFloorBrickNum();
    MoveToCurrentFloor(mCurrentFloorIndex + 1, std::move(finishCallback));
    endlessScreen().UpdateState(mCurrentFloorIndex);
}

void UIBoardEndless::NextFloor() {
    GenerateRow();
    MoveToCurrentFloor(1, nullptr);
    endlessScreen().UpdateState(mCurrentFloorIndex);
}

void UIBoardEndless::GenerateRow() {
    const RowGenerator generator{.index = static_cast<int>(mBoardBrickList.size()),
                                 .bricksNow = GetCurrentFloorBrickNum(),
                                 .bricksAtStart = mLastFloorBrickNum};
    const std::vector<int> codes = generator.GetFloorList();
    BuildRow(codes, generator.GetFloorValueList(codes));
}

NewBrick* UIBoardEndless::BuildBrick(int column, int code, int value) {
    const auto type = brickTypeOf(code);
    if (!type)
        return nullptr;
    NewBrick& brick = NewBrick::Create(*type);
    brick.Init(*mBrickParent, mCurrentFloorIndex, column, value);
    return &brick;
}

int UIBoardEndless::GetCurrentFloorBrickNum() const {
    if (mBoardBrickList.empty())
        return 0;
    const std::vector<int>& newest = mBoardBrickList.back();
    // Shapes and tools have other codes and are not counted, so a newest row of shapes alone
    // counts as cleared.
    return static_cast<int>(std::count(newest.begin(), newest.end(), cell::kBrick));
}

void UIBoardEndless::AfterRowsRemoved() {
    endlessScreen().UpdateState(mCurrentFloorIndex);
    endlessScreen().ShowCheckpoint(false);
}

bool UIBoardEndless::ShowCheckpoint() {
    // A single brick left anywhere prevents the checkpoint. With index 7 and a clear field, floor
    // 8 is stored.
    if (mCurrentFloorIndex == 0 || GetLowestBrickRow())
        return false;
    const int checkpoint = mCurrentFloorIndex + 1;
    DataUser::Instance().SetEndlessModeCheckPoint(checkpoint);
    Log::info("New CheckPoint = " + std::to_string(checkpoint));
    return true;
}

void UIBoardEndless::SaveProgress() {
    DataUser::Instance().SetEndessModeData(mScreen->mCurrentBallsNum, mBoardBrickList, mBoardValueList);
}

} // namespace tavorin

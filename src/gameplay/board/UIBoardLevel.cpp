/*
 * Deals the rows of a fixed level, starting with the opening rows and then adding one for each
 * advance, and scores the bricks as they are removed. Every advance and every removal of rows ends
 * in a check for the win. That check starts a routine which waits out a pause before it tells the
 * screen. The board's finished flag and the screen's are separate: the first says that the bricks
 * are gone, the second that the game is over.
 */
#include "gameplay/board/UIBoardLevel.h"

#include "core/stores/Saturating.h"
#include "gameplay/board/LevelRules.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/effects/Effects.h"
#include "gameplay/game/UIGameLevel.h"
#include "gameplay/pieces/NewBrick.h"

#include <fmt/core.h>

namespace tavorin {
namespace {

UIGameLevel& levelScreen() {
    return *UIControl::gUIControl->uiGameLevel;
}

} // namespace

void UIBoardLevel::StartLevelNewGame(IntGrid allBrickList, IntGrid allValueList,
                                     TextGrid allLayoutColorhexList) {
    mFinishedGame = false;
    mBoardAllBrickList = std::move(allBrickList);
    mBoardAllValueList = std::move(allValueList);
    mBoardAllColorHexList = std::move(allLayoutColorhexList);
    // Values and colours are looked up by the brick grid's row, and colours by column too, without
    // bounds checks. Short grids are therefore padded here, before any row is built.
    mBoardAllValueList.resize(mBoardAllBrickList.size());
    mBoardAllColorHexList.resize(mBoardAllBrickList.size());
    for (auto& colors : mBoardAllColorHexList)
        colors.resize(kBoardColumns);

    Reset();
    for (int row = 0; row < std::min(LevelRowCount(), kOpeningRows); ++row)
        BuildLevelRow(row);
    mCurrentScore = 0;
    EndCombo();
    MoveToCurrentFloor(mCurrentFloorIndex + 1,
                       [] { levelScreen().ShowStartLevelChallenge(UIControl::gUIControl->LevelNumber()); });
    ReportState(false);
}

void UIBoardLevel::BuildLevelRow(int row) {
    BuildRow(mBoardAllBrickList[row], mBoardAllValueList[row]);
}

NewBrick* UIBoardLevel::BuildBrick(int column, int code, int value) {
    const auto type = levelBrickTypeOf(code);
    if (!type)
        return nullptr;
    const UIControl& control = *UIControl::gUIControl;
    const int row = mCurrentFloorIndex;
    NewBrick& brick = NewBrick::Create(*type);
    brick.InitColorBrick(control.mGameMaxValue, control.mGameColorful, mBoardAllColorHexList[row][column]);
    // In level id 105 a 40 in row 15 becomes 80, while row 10 belongs to the opening and keeps its
    // numbers. The addition saturates, so a huge value cannot overflow.
    brick.Init(*mBrickParent, row, column,
               rowIsDoubled(control.mGameLevelId, row) ? saturatingAdd(value, value) : value);
    return &brick;
}

void UIBoardLevel::NextFloor() {
    if (!mFinishedGame) {
        // The index goes on counting past the last row, so the board still advances when there is
        // nothing left to build.
        if (++mCurrentFloorIndex < LevelRowCount())
            BuildLevelRow(mCurrentFloorIndex);
        MoveToCurrentFloor(1, nullptr);
        ReportState(true);
    }
    FinishIfCleared();
}

void UIBoardLevel::AfterRowsRemoved() {
    ReportState(true);
    FinishIfCleared();
}

bool UIBoardLevel::CheckFinishGame() {
    // In a level of 40 rows this can first hold at index 39. Once set, the flag stays until the
    // next start.
    mFinishedGame = mFinishedGame || (mCurrentFloorIndex >= LevelRowCount() - 1 && !GetLowestBrickRow());
    return mFinishedGame;
}

void UIBoardLevel::FinishIfCleared() {
    if (CheckFinishGame())
        mFinishedGameCoroutine = run(FinishedGame());
}

Routine UIBoardLevel::FinishedGame() {
    while (mScreen->GetPauseState())
        co_await nextFrame();
    // The screen may count the game as over by the time the pause ends, and then no win is shown.
    if (mScreen->mFinishedGame)
        co_return;
    ReportState(true);
    levelScreen().ShowGameWin();
}

void UIBoardLevel::RemoveBrickItem(int row, int column) {
    if (GetBrick(row, column)) {
        // Counted before the points are worked out, so the first break scores 10 and the second
        // 20: three in a row make 60. A cell where no brick is found scores nothing, but still
        // goes to the base class.
        ++mBreakBrickNumPerShoot;
        mCurrentScore += GetCurrentBreakBrickScore();
        ReportState(true);
    }
    Board::RemoveBrickItem(row, column);
}

void UIBoardLevel::ReportState(bool runProgress) const {
    levelScreen().UpdateState(mCurrentScore, GetRemainRow(), runProgress);
}

int UIBoardLevel::GetCurrentBreakBrickScore() const {
    return mBreakBrickNumPerShoot * kPointsPerBreak;
}

int UIBoardLevel::GetLevelStar() const {
    // The points per star are rounded down: a target of 1000 gives 333, so 700 points save two
    // stars. Even a score of zero saves one.
    return savedStars(mCurrentScore, UIControl::gUIControl->mGameLevelTargetScore);
}

std::string UIBoardLevel::GetRemainRow() const {
    const int floor = mCurrentFloorIndex + 1;
    return floor >= LevelRowCount() ? "" : fmt::format("Row {}/{}", floor, LevelRowCount());
}

void UIBoardLevel::PropBricksCutValue() {
    EffectCutValue::Creat(*mScreen->mPropParent).PlayEffect(handler(*this, &Board::BricksCutValue));
}

void UIBoardLevel::PropBricksCutRow() {
    const auto row = GetLowestBrickRow();
    // Without a brick there is no row to place the effect on, and the height below is read from
    // the first brick of that row.
    if (!row)
        return;
    EffectCutRow& effect = EffectCutRow::Creat(*mScreen->mPropParent);
    writeProperty(effect.node(), Property::WorldY, (*GetRowBricks(*row).begin())->node().worldPosition().y);
    // The row is fixed when the effect starts, so the one removed is the one it was shown on.
    effect.PlayEffect(guarded(*this, [this, row] { RemoveRowBrick(*row, 1); }));
}

void UIBoardLevel::DestroyAllChild() {
    // A win still waiting for a pause to end must not come up after the teardown. The effects go
    // as well, since their callbacks would act on this board.
    mFinishedGameCoroutine.stop();
    for (TimedEffect* effect : mScreen->mPropParent->getAll<TimedEffect>())
        effect->node().destroy();
    Board::DestroyAllChild();
}

void UIBoardLevel::DestoryOneLayout() {
    for (const auto& piece : mBrickParent->children())
        piece->destroy();
}

} // namespace tavorin

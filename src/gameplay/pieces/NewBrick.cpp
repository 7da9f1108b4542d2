/*
 * Runs a brick from its template to its break. Create and Init set it up, contacts with balls lead
 * to BrickHit, and a number that reaches zero leads to BrickDead, which may call itself on other
 * bricks through BrickPropEffect. mRank is the brick's own count, and the board holds a value for
 * the same cell, so the methods that lower mRank on a living brick also tell the board.
 */
#include "gameplay/pieces/NewBrick.h"

#include "core/LayerManager.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Templates.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/Field.h"
#include "gameplay/board/Board.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/GameScreen.h"
#include "gameplay/sound/Speaker.h"

namespace tavorin {
namespace {

constexpr float kPopInTime = 0.3F;
constexpr float kWarningScale = 1.5F;
constexpr float kWarningPeriod = 0.5F;

} // namespace

// addBricks registers the templates under these names, so both sides must build them here. The
// number is the enumerator's value: a type with value 3 gets a name that ends in 3.
std::string NewBrick::TemplateName(BrickType type) {
    return typeName<NewBrick>() + std::to_string(static_cast<int>(type));
}

NewBrick& NewBrick::Create(BrickType type) {
    auto& brick = instantiate<NewBrick>(std::string(kTemplateFolder) + TemplateName(type), scene().root());
    brick.mScaleAnim->restart();
    brick.mColorAnim->restart();
    brick.InitBrickProp(type);
    return brick;
}

void NewBrick::InitBrickProp(BrickType type) {
    isBombBrick = type == BrickType::Bomb;
    isRowLaserBrick = type == BrickType::Row;
    isColumnBrick = type == BrickType::Column;
    isCrossBrick = type == BrickType::Cross;
}

void NewBrick::InitColorBrick(int /*maxvalue*/, int iscolorful, const std::string& colorhex) {
    isColorful = iscolorful;
    // With any value but 1 the face is coloured by number in UpdateState, which Init calls; hence
    // the flag must be set before Init. If the text is no colour, the face keeps the one it has.
    if (isColorful != 1)
        return;
    if (const auto color = Color::fromHtml("#" + colorhex))
        mFace->color = *color;
    else
        Log::info("cannot analysis colorhex = " + colorhex);
}

void NewBrick::Init(Node& parent, int row, int column, int rank) {
    PutInCell(parent, row, column);
    mRankText->node().setScale(1);
    mRank = rank;
    UpdateState();
    // Must follow PutInCell, which sets the scale to 1 and would cancel the start of the pop-in.
    node().setScale(0);
    tween(node(), {Property::Scale, 1, kPopInTime, Ease::OutBack});
}

void NewBrick::UpdateState() {
    mRankText->setNumber(mRank);
    // Rank 1 takes the first colour, and the palette repeats: with N colours, rank N + 1 is back
    // at the first. The palette must not be empty, and the rank should be at least 1, as it is
    // after BrickHit and CutValue.
    if (isColorful != 1)
        mFace->color = mBrickColors[static_cast<std::size_t>(mRank - 1) % mBrickColors.size()];
}

void NewBrick::onContact(Node& other) {
    if (other.layer == LayerManager::LayerBall)
        BrickHit();
}

void NewBrick::BrickHit() {
    // A broken brick can still be touched before its node is gone; this keeps it from breaking
    // twice.
    if (mRank <= 0)
        return;
    if (--mRank == 0) {
        Speaker::Instance().PlayBreakBrick();
        BrickDead(BreakReport(), true);
        return;
    }
    Speaker::Instance().PlayHitBrick();
    (UIControl::gUIControl->mGameColorful != 0 ? mColorAnim : mScaleAnim)->restart();
    UpdateState();
    CurrentBoard().UpdateBrickValue(mRow, mColumn);
}

Callback NewBrick::BreakReport() {
    return [this] { UIControl::gUIControl->CurrentGame().OnBrickBroken(node().worldPosition()); };
}

// The order matters. The brick leaves the board before its chain starts, so that the chain's board
// queries do not find it again, and the node goes last, because the report and the chain still
// read its position. checkPoint is called untested, so it must hold a function.
void NewBrick::BrickDead(const Callback& checkPoint, bool brickPropEffect) {
    UIControl::gUIControl->ShowBrickBreakEffect(node().worldPosition(), mFace->color);
    CurrentBoard().RemoveBrickItem(mRow, mColumn);
    checkPoint();
    if (brickPropEffect)
        BrickPropEffect();
    node().destroy();
}

void NewBrick::BrickPropEffect() {
    UIControl& control = *UIControl::gUIControl;
    const Board& board = CurrentBoard();
    const Vec2 position = node().worldPosition();
    BrickList victims;
    if (isBombBrick) {
        control.ShowBomb(position);
        victims = board.GetAroundBricks(mRow, mColumn);
    } else if (isRowLaserBrick) {
        control.ShowRowLaserEffect(position);
        victims = board.GetRowBricks(mRow);
    } else if (isColumnBrick) {
        control.ShowColumnEffect(position);
        victims = board.GetColumnBricks(mColumn);
    } else if (isCrossBrick) {
        control.ShowCrossLaserEffert(position);
        victims = board.GetCrossBricks(mRow, mColumn);
    } else {
        return;
    }
    Speaker::Instance().PlayBomb();
    // A brick that a nested chain has taken meanwhile dies again here, without scoring.
    for (NewBrick* victim : victims)
        victim->BrickDead(BreakReport(), true);
}

void NewBrick::CutValue() {
    UIControl::gUIControl->ShowBrickBreakEffect(node().worldPosition(), mFace->color);
    if (mRank < 2)
        return;
    // Halves and rounds up: 7 becomes 4 and 2 becomes 1. A brick is never cut to zero, so this
    // cannot break one.
    mRank -= mRank / 2;
    UpdateState();
    CurrentBoard().SetBrickValue(mRow, mColumn, mRank);
}

void NewBrick::UpdateWarningState(int currentFloor) {
    // The row is tested first, so mWarning is set only once the brick is in that row. After that
    // the flag keeps a second endless tween from starting.
    if (currentFloor - mRow != field::kSafeRows || std::exchange(mWarning, true))
        return;
    tween(mRankText->node(), {.property = Property::Scale,
                              .to = kWarningScale,
                              .duration = kWarningPeriod,
                              .ease = Ease::OutBounce,
                              .repeats = true});
}

} // namespace tavorin

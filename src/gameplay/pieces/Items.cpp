/*
 * Defines what each item does when a ball touches it. onTrigger filters out everything but balls
 * and passes them to Hit. Pickups are used up by one touch and vanish at once, while the shield,
 * split, shuffle and laser items keep working for later balls and only store their removal in
 * mUpdate, which UpdateState runs.
 */
#include "gameplay/pieces/Items.h"

#include "core/LayerManager.h"
#include "core/stores/DataUser.h"
#include "engine/motion/TweenAnimation.h"
#include "gameplay/board/Board.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/GameScreen.h"
#include "gameplay/pieces/NewBall.h"
#include "gameplay/pieces/NewBrick.h"
#include "gameplay/sound/Speaker.h"

namespace tavorin {

Item& Item::Create(ItemType type) {
    switch (type) {
    case ItemType::AddBall:
        return NewAddBall::Create();
    case ItemType::AddCoin:
        return NewAddCoin::Create();
    case ItemType::Shield:
        return NewDoubleLife::Create();
    case ItemType::Split:
        return NewFaker::Create();
    case ItemType::Shuffle:
        return NewShuffle::Create();
    case ItemType::RowLaser:
        return NewRowlaser::Create();
    case ItemType::ColumnLaser:
        return NewColumnLaser::Create();
    case ItemType::CrossLaser:
        break;
    }
    // Cross lasers leave the switch by break, so every path through the function returns an item.
    return NewCrossLaser::Create();
}

void Item::onTrigger(Node& other) {
    if (other.layer == LayerManager::LayerBall)
        Hit(*other.get<NewBall>());
}

// Does nothing for an item that has not been hit, as mUpdate is still empty.
void Item::UpdateState() {
    if (mUpdate)
        mUpdate();
}

void Item::VanishAtNextRow() {
    mUpdate = [this] { Vanish(); };
}

void Item::Vanish() {
    // The board lets go of the item before its node is destroyed.
    CurrentBoard().RemoveOtherItem(mRow, mColumn);
    node().destroy();
}

void NewAddBall::AddBallHit() {
    // Only the hit that uses up the rank counts, so a second ball touching the item cannot collect
    // it twice.
    if (mRank <= 0)
        return;
    --mRank;
    Speaker::Instance().PlayHitBall();
    // The volley in flight was already built from the old number, so the extra ball first flies in
    // the next one.
    ++UIControl::gUIControl->CurrentGame().mCurrentBallsNum;
    AddBallDead();
}

void NewAddBall::AddBallDead() {
    UIControl::gUIControl->ShowAddBallBreakEffect(node().worldPosition());
    Vanish();
}

void NewAddCoin::AddCoinHit() {
    if (mRank <= 0)
        return;
    --mRank;
    Speaker::Instance().PlayHitCoin();
    DataUser::Instance().AddUserCoins(1);
    UIControl::gUIControl->CurrentGame().UpdateCoinsNum();
    AddCoinDead();
}

void NewAddCoin::AddCoinDead() {
    UIControl::gUIControl->ShowAddCoinBreakEffect(node().worldPosition());
    Vanish();
}

void NewDoubleLife::DoubleLifeHit(NewBall& ball) {
    // A ball that already has its second life passes through without marking the item for removal.
    if (ball.isDoubleLife)
        return;
    Speaker::Instance().PlayHitDoubleLife();
    ball.DoubleLife();
    VanishAtNextRow();
}

void NewFaker::FakerHit(NewBall& ball) {
    // The twin of a split does not split again.
    if (ball.isFaker)
        return;
    Speaker::Instance().PlayHitFaker();
    // The ball is centred on the item before it splits, so both halves start from there.
    ball.node().setWorldPosition(node().worldPosition());
    ball.CreateFaker();
    VanishAtNextRow();
}

// There is no check on the ball, so the same one can be turned again on a later touch.
void NewShuffle::ShuffleHit(NewBall& ball) {
    Speaker::Instance().PlayHitFaker();
    ball.node().setWorldPosition(node().worldPosition());
    ball.Shuffle();
    VanishAtNextRow();
}

void Laser::ShowLaser() {
    for (TweenAnimation* beam : {mRowLaserAnimation.get(), mColumnLaserAnimation.get()}) {
        // A row or column laser may lack the other beam, so an empty reference is skipped.
        if (beam)
            beam->restart();
    }
}

// Each beam is flattened across its width: the row's in y, the column's in x.
void Laser::HideLaser() {
    if (mRowLaserAnimation)
        mRowLaserAnimation->node().setScale({1, 0});
    if (mColumnLaserAnimation)
        mColumnLaserAnimation->node().setScale({0, 1});
}

// Fires again for each ball that touches the item, until the stored removal runs.
void Laser::Fire(const BrickList& bricks) {
    Speaker::Instance().PlayHitLaser();
    ShowLaser();
    for (NewBrick* brick : bricks)
        brick->BrickHit();
    VanishAtNextRow();
}

void NewRowlaser::RowLaserHit(NewBall& /*ball*/) {
    Fire(CurrentBoard().GetRowBricks(mRow));
}

void NewColumnLaser::ColumnLaserHit(NewBall& /*ball*/) {
    Fire(CurrentBoard().GetColumnBricks(mColumn));
}

void NewCrossLaser::CrossLaserHit(NewBall& /*ball*/) {
    Fire(CurrentBoard().GetCrossBricks(mRow, mColumn));
}

} // namespace tavorin

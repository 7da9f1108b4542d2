/*
 * Switches one tool button between its exchange, buy and locked faces and plays its two tips.
 * UpdateState settles both the face and isForFree, and Exchange and ShowOwned read that flag
 * later, so it has to run before them.
 */
#include "gameplay/game/UIPropManage.h"

#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"

namespace tavorin {
namespace {

void showTip(TweenAnimation& tip) {
    tip.setActive(true);
    tip.restart();
}

} // namespace

void UIPropManage::UpdateState(int exchangeChanceAfter, int openlevel, int currentlevelid,
                               int currentfinishlevel, bool isFirstPlay) {
    SetForbidVisual(false);
    isForFree = openlevel == currentfinishlevel && isFirstPlay;
    // With openlevel 5, a player whose currentfinishlevel is 6 sees a count or the price, one at 5
    // who plays level 5 sees the free face, and one at 4 sees the lock.
    if (currentfinishlevel > openlevel) {
        ShowFace(exchangeChanceAfter > 0 ? *mExchangeGameObject : *mBuyGameObject);
        mExchangeText->setText("x " + std::to_string(exchangeChanceAfter));
    } else if (currentfinishlevel == openlevel && currentlevelid >= openlevel) {
        UIControl::gUIControl->ShowTipProp(openlevel);
        ShowFace(*mExchangeGameObject);
        mExchangeText->setText("<color=#FFD557>Free</color>");
    } else {
        ShowFace(*mForbidOpen);
    }
}

void UIPropManage::ShowFace(const Node& face) {
    for (Node* each : {mExchangeGameObject.get(), mBuyGameObject.get(), mForbidOpen.get()})
        each->setActive(each == &face);
    // A tip left over from the previous face must not stay on top of the new one.
    mBuyTipAnimation->setActive(false);
    mForbidTipAnimation->setActive(false);
}

void UIPropManage::Exchange(int exchangeChanceAfter) {
    SetForbidVisual(true);
    if (exchangeChanceAfter <= 0)
        ShowFace(*mBuyGameObject);
    else if (isForFree)
        mExchangeText->setText("<color=#FBE8AEFF>Free</color>");
    else
        mExchangeText->setText("X" + std::to_string(exchangeChanceAfter));
}

void UIPropManage::ShowOwned(int owned) {
    // A free or locked face outranks the count, so a change in stock leaves it as it is.
    if (isForFree || mForbidOpen->active())
        return;
    ShowFace(owned > 0 ? *mExchangeGameObject : *mBuyGameObject);
    mExchangeText->setText("x " + std::to_string(owned));
}

void UIPropManage::Buy() {
    SetForbidVisual(true);
    showTip(*mBuyTipAnimation);
}

void UIPropManage::ForbidTip() {
    showTip(*mForbidTipAnimation);
}

} // namespace tavorin

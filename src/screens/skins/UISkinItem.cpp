/*
 * Drives one skin cell from a stored state to its look, and from a tap to a purchase. SetData
 * fixes the skin and its price, UpdateData notes a state, and UpdateState draws it once the cell
 * is in view. A locked cell goes from UnlockSkin through the confirmation to Pay and FinishUnlock,
 * which ends in Select.
 */
#include "screens/skins/UISkinItem.h"

#include "core/stores/DataUser.h"
#include "engine/services/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "kit/analytics/AnalyticsManager.h"
#include "screens/skins/UISkin.h"

namespace tavorin {

UISkinItem& UISkinItem::Create(Node& parent) {
    return instantiate<UISkinItem>(parent);
}

void UISkinItem::onWake() {
    mPrices = DataTheme::GetSkinPrices();
    mSuits = resources().sprites("Textures/Skin");
}

void UISkinItem::SetData(int id) {
    mId = id;
    SetSuit();
}

// Reads the lists loaded in onWake, so that must have run first. The sign of the price sets the
// unlock kind, and the texts show its size: -20 reads as 20.
void UISkinItem::SetSuit() {
    const auto id = static_cast<std::size_t>(mId);
    mOpenImgs->sprite = mSelectedImgs->sprite = mLockedImgs->sprite = mSuits.at(id);
    mPrice = mPrices[id].price;
    mUnlockIndex = unlockOf(mPrice);
    mPriceText->setNumber(std::abs(mPrice));
    mlevelText->setNumber(std::abs(mPrice));
}

void UISkinItem::UpdateData(int state) {
    mCanUpdate = true;
    mState = state;
}

void UISkinItem::UpdateState(bool show) {
    mContent->setActive(show);
    // A hidden cell keeps its pending state, as the flag is taken only when the cell shows. Later
    // calls then skip the redraw until UpdateData runs again.
    if (!show || !std::exchange(mCanUpdate, false))
        return;
    mLock->setActive(mState == DataTheme::kLocked);
    mOpen->setActive(mState == DataTheme::kOwned);
    // Any state other than locked or owned counts as selected.
    mSelected->setActive(mState != DataTheme::kLocked && mState != DataTheme::kOwned);
    mVideoItem->setActive(mUnlockIndex == SkinUnlock::Video);
    mPriceItem->setActive(mUnlockIndex == SkinUnlock::Coins);
    mLevelItem->setActive(mUnlockIndex == SkinUnlock::Levels);
}

void UISkinItem::Select() {
    // This also unlocks a video skin, whose stored state goes straight from locked to selected.
    DataTheme::Instance().SetDataTheme(mId, DataTheme::kSelected);
    UpdateData(DataTheme::kSelected);
    UpdateState(true);
    UIControl::gUIControl->uiSkin->UpdateSelectedItem(*this);
}

void UISkinItem::Unselect() {
    UpdateData(DataTheme::kOwned);
    UpdateState(true);
}

void UISkinItem::UnlockSkin() {
    UIControl::gUIControl->ShowSkinPayConfirm(mId, mPrices[static_cast<std::size_t>(mId)], mUnlockIndex,
                                              handler(*this, &UISkinItem::Pay));
}

// A skin earned by levels matches neither branch, so confirming it changes nothing. With a video,
// the unlock waits for the reward callback.
void UISkinItem::Pay() {
    UIControl& control = *UIControl::gUIControl;
    if (mUnlockIndex == SkinUnlock::Video) {
        control.ShowVideoToPay(handler(*this, &UISkinItem::FinishUnlock));
    } else if (mUnlockIndex == SkinUnlock::Coins) {
        // Owned already, since the saves opened late while the confirmation was up, it is only worn.
        if (!DataTheme::Instance().BuyTheme(mId))
            return Select();
        control.uiSkin->UpdateCoinsNum();
        FinishUnlock();
    }
}

void UISkinItem::FinishUnlock() {
    Select();
    // Skins are reported from 1, so id 0 is sent as "1".
    ZQ::AnalyticsManager::Instance().OnEvent("BallSkinUnlocked", std::to_string(mId + 1));
}

} // namespace tavorin

/*
 * Draws the gift before the dialog appears and leaves its payment to a close handler, so opening
 * the box only reveals a sum that is already decided. The video bonus sits in a shared int that is
 * emptied as it is paid, and a shared flag lets Withdraw cancel the payment on closing.
 */
#include "screens/gifts/UIFreeGift.h"

#include "core/stores/DataUser.h"
#include "engine/services/Random.h"
#include "gameplay/control/UIControl.h"
#include "platform/Host.h"
#include "screens/gifts/FreeGift.h"
#include "screens/gifts/TextScore.h"
#include "screens/levels/UILevel.h"

namespace tavorin {
namespace {

/// Each entry is as likely as any other.
constexpr std::array kGiftCoins{20, 30, 30, 30, 30, 40, 50};
// The wheels roll down from here to the gift, for example from 999 to 30.
constexpr int kRollStart = 999;

void pay(int coins) {
    DataUser::Instance().AddUserCoins(coins);
    UIControl::gUIControl->UpdateCionsCount();
}

} // namespace

void UIFreeGift::BeforeShow() {
    ShowOffer(false);
    mClose->setActive(true);
    mLockWatchAds->setActive(false);
    mOpen->setActive(false);

    coinNum = kGiftCoins[static_cast<std::size_t>(randomRange(0, kGiftCoins.size()))];
    *mUnpaidBonus = coinNum;
    *mWithdrawn = false;
    // The amount is captured by value but the flag is shared, so a Withdraw that comes later is
    // still seen here.
    afterCloseCallback += [coins = coinNum, withdrawn = mWithdrawn] {
        if (*withdrawn)
            return;
        DataUser::Instance().TakeFreeGift(coins, FreeGift::ClockNow());
        UIControl::gUIControl->UpdateCionsCount();
        UIControl::gUIControl->uiLevel->mFreegift->RestartShowTime();
    };
    mDialogButtonClickReady = true;
}

void UIFreeGift::Withdraw() {
    *mWithdrawn = true;
    // The flag has to be set by now, because the close handler reads it.
    Close(true);
}

void UIFreeGift::Open() {
    // The exchange lets one tap through and ignores the rest until BeforeShow arms the flag again.
    if (!std::exchange(mDialogButtonClickReady, false))
        return;
    mOpen->setActive(true);
    mClose->setActive(false);
    mTextScore->OnCompleteCallback = guarded(*this, [this] { ShowOffer(true); });
    mTextScore->Change(kRollStart, coinNum);
}

void UIFreeGift::ShowOffer(bool show) {
    mStart->setActive(!show);
    mWatchAds->setActive(show);
    mOk->setActive(show);
}

void UIFreeGift::WatchVideo() {
    if (!host().device.isAndroid() || *mUnpaidBonus == 0)
        return;
    UIControl::gUIControl->ShowVideoToPay([bonus = mUnpaidBonus, dialog = Ref<UIFreeGift>(this)] {
        // Tested again because another video may have paid the bonus since this one was requested.
        if (*bonus == 0)
            return;
        pay(std::exchange(*bonus, 0));
        if (dialog)
            dialog->ShowDoubled();
    });
}

void UIFreeGift::ShowDoubled() {
    mLockWatchAds->setActive(true);
    // A gift of 30 rolls on to 60, the sum of the payment on closing and the bonus.
    mTextScore->Change(coinNum, 2 * coinNum);
}

} // namespace tavorin

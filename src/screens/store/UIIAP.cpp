/*
 * Runs the store dialog and its coin shower. Each row gets its pack number and the two outcome
 * handlers; a success sends the coins out to their places, then into the counter, which is
 * rewritten as each one lands.
 */
#include "screens/store/UIIAP.h"

#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "screens/store/CoinReceiverCoin.h"
#include "screens/store/UIIAPItem.h"

namespace tavorin {
namespace {

constexpr double kBurstTime = 0.7;

} // namespace

void UIIAP::InitWidgets() {
    setActive(true);
    for (int id = 0; const Ref<UIIAPItem>& item : mStoreItemList)
        item->SetData(id++, handler(*this, &UIIAP::SuccessReceive),
                      handler(*this, &UIIAP::BuyDiamondFailure));
    setActive(false);
}

void UIIAP::BeforeShow() {
    UpdateCoinsNum();
    for (const Ref<CoinReceiverCoin>& coin : coins)
        coin->Reset();
}

void UIIAP::UpdateCoinsNum() {
    mDiamondText->setNumber(DataUser::Instance().GetUserData().coins);
}

void UIIAP::SuccessReceive() {
    for (const Ref<CoinReceiverCoin>& coin : coins)
        coin->Show();
    run(DoWaitFor(kBurstTime, handler(*this, &UIIAP::FlyCoins)));
}

void UIIAP::FlyCoins() {
    for (const Ref<CoinReceiverCoin>& coin : coins)
        coin->Fly(handler(*this, &UIIAP::CountArrival));
}

void UIIAP::CountArrival() {
    UIControl::gUIControl->UpdateCionsCount();
    UpdateCoinsNum();
}

void UIIAP::AddStars() {
    UIControl::gUIControl->ShowVideoAddStars();
}

void UIIAP::DoAfterClose() {
    signOut();
    leaveToSonOrParent(false);
}

} // namespace tavorin

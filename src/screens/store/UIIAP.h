// The coin store: six packs, and a shower of coins for one that arrives. Nothing opens it and nothing pays
// yet.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class CoinReceiverCoin;
class Text;
class UIIAPItem;

/// It opens like a pop-up but, like a screen, stays in the scene when it has closed.
class UIIAP final : public UIFloatDialog {
public:
    void InitWidgets() override;
    void BeforeShow() override;

    void UpdateCoinsNum();
    void UpdatePrice() {}
    void SuccessReceive();
    void BuyDiamondFailure() {}
    void AddStars();

    std::vector<Ref<UIIAPItem>> mStoreItemList;
    std::vector<Ref<CoinReceiverCoin>> coins;
    Ref<Text> mDiamondText;

private:
    void DoAfterClose() override;
    void Dismiss() override { setActive(false); }
    void FlyCoins();
    void CountArrival();
};

void buildCoinStore(UIIAP& store);

} // namespace tavorin

// One coin pack in the store.
#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace tavorin {

class Text;

struct CoinPack {
    int discountPercent;
    int coins;
    std::string_view productId;
};

inline constexpr std::array<CoinPack, 6> kCoinPacks{{
    {0, 200, "tavorin.coins.200"},
    {10, 1100, "tavorin.coins.1100"},
    {15, 2300, "tavorin.coins.2300"},
    {20, 7200, "tavorin.coins.7200"},
    {30, 13000, "tavorin.coins.13000"},
    {50, 30000, "tavorin.coins.30000"},
}};

class UIIAPItem final : public Component {
public:
    void SetData(int id, Callback successCB, Callback failCB);

    /// Where a billing client would start a purchase and fill in the local price.
    void BuyDiamond() {}
    void UpdatePrice() {}
    /// What it would report back to.
    void SuccessCallback();
    void FailCallback();

    Ref<Text> mDiscountText;
    Ref<Text> mPriceText;
    Ref<Text> mCashText;

    int mId = 0;
    /// The coins in the pack.
    int mPrice = 0;
    std::string mProductId;

private:
    void Report(const std::string& outcome) const;

    Callback mSuccessCallback;
    Callback mFailCallback;
};

} // namespace tavorin

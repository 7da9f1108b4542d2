/*
 * Fills a row from the kCoinPacks entry at its index and keeps the dialog's handlers. Each outcome
 * calls its handler first, then reports an event.
 */
#include "screens/store/UIIAPItem.h"

#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "kit/analytics/AnalyticsManager.h"

namespace tavorin {

void UIIAPItem::SetData(int id, Callback successCB, Callback failCB) {
    // at() throws for an id outside 0 to 5; a negative one becomes a huge index and throws too.
    const CoinPack& pack = kCoinPacks.at(static_cast<std::size_t>(id));
    mId = id;
    mPrice = pack.coins;
    mProductId = pack.productId;
    mDiscountText->setText(pack.discountPercent == 0 ? "" : std::to_string(pack.discountPercent) + "%");
    mPriceText->setNumber(mPrice);
    mSuccessCallback = std::move(successCB);
    mFailCallback = std::move(failCB);
}

void UIIAPItem::SuccessCallback() {
    mSuccessCallback();
    DataUser::Instance().AddUserCoins(mPrice);
    Report("PAYMENT_SUCCESS");
}

void UIIAPItem::FailCallback() {
    mFailCallback();
    Report("PAYMENT_FAILURE");
}

void UIIAPItem::Report(const std::string& outcome) const {
    // The first pack's success is sent as "PAYMENT_SUCCESS200".
    ZQ::AnalyticsManager::Instance().OnEvent("CONSUME", outcome + std::to_string(mPrice));
}

} // namespace tavorin

/*
 * Keeps the price both as text to show and as the number that PayConfirm() compares.
 */
#include "screens/prompts/UITipPayConfirm.h"

#include "engine/ui/Text.h"

namespace tavorin {

void UITipPayConfirm::SetData(const std::string& desc, int price, Callback confirmCallback) {
    mGoodsDesc->setText(desc);
    mPriceText->setNumber(price);
    mPrice = price;
    mConfirmCallback = std::move(confirmCallback);
}

} // namespace tavorin

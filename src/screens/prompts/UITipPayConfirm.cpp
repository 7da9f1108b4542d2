#include "screens/prompts/UITipPayConfirm.h"

#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"

namespace tavorin {

void UITipPayConfirm::SetData(const std::string& desc, int price, Callback confirmCallback) {
    mGoodsDesc->setText(desc);
    mPriceText->setNumber(price);
    mPrice = price;
    mConfirmCallback = std::move(confirmCallback);
}

void UITipPayConfirm::PayConfirm() {
    if (DataUser::Instance().GetUserData().coins < mPrice) {
        UIControl::gUIControl->ShowNoStars();
        return;
    }
    afterCloseCallback = mConfirmCallback;
    Close(true);
}

} // namespace tavorin

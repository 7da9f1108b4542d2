// Asks before coins are spent, and stops a payment that the balance does not cover.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class Text;

class UITipPayConfirm final : public UIFloatDialog {
public:
    /// The callback runs after the dialog has closed, and is what takes the coins.
    void SetData(const std::string& desc, int price, Callback confirmCallback);
    void PayConfirm();

    Ref<Text> mGoodsDesc;
    Ref<Text> mPriceText;

private:
    int mPrice = 0;
    Callback mConfirmCallback;
};

void buildPayConfirm(UITipPayConfirm& dialog);

} // namespace tavorin

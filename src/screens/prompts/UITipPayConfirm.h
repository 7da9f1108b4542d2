// Asks before coins are spent.
#pragma once

#include "screens/prompts/PaymentDialog.h"

namespace tavorin {

class Text;

class UITipPayConfirm final : public PaymentDialog {
public:
    /// The callback runs after the dialog has closed, and is what takes the coins.
    void SetData(const std::string& desc, int price, Callback confirmCallback);

    Ref<Text> mGoodsDesc;
    Ref<Text> mPriceText;
};

void buildPayConfirm(UITipPayConfirm& dialog);

} // namespace tavorin

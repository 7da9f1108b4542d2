// A plain question whether to pay, which knows neither goods nor price.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class UITipPay final : public UIFloatDialog {
public:
    /// The callback runs after the dialog has closed through its pay button.
    void SetData(Callback payCB) { mPayCallback = std::move(payCB); }
    void Pay();

private:
    Callback mPayCallback;
};

void buildPay(UITipPay& dialog);

} // namespace tavorin

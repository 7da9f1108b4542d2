// What the dialogs that confirm a purchase share: they stop a payment that the balance does not cover.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class PaymentDialog : public UIFloatDialog {
public:
    void PayConfirm();

protected:
    int mPrice = 0;
    /// Runs after the dialog has closed, and is what takes the coins.
    Callback mConfirmCallback;
};

} // namespace tavorin

/*
 * Checks the balance before closing.
 */
#include "screens/prompts/PaymentDialog.h"

#include "core/stores/DataUser.h"
#include "gameplay/control/UIControl.h"

namespace tavorin {

void PaymentDialog::PayConfirm() {
    // With a price of 100, 100 coins pass and 99 do not; the dialog then stays open.
    if (DataUser::Instance().GetUserData().coins < mPrice) {
        UIControl::gUIControl->ShowNoStars();
        return;
    }
    afterCloseCallback = mConfirmCallback;
    Close(true);
}

} // namespace tavorin

/*
 * Pay() passes the stored callback on to the close.
 */
#include "screens/prompts/UITipPay.h"

namespace tavorin {

void UITipPay::Pay() {
    afterCloseCallback = mPayCallback;
    Close(true);
}

} // namespace tavorin

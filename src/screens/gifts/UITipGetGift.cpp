/*
 * Fills the notice for one amount: any gift other than 0 shows the picture and the sum, while 0
 * hides both and asks the player to come back tomorrow. Closing updates the coin count in either
 * case.
 */
#include "screens/gifts/UITipGetGift.h"

#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"

namespace tavorin {

void UITipGetGift::SetGiftText(int giftnum) {
    mGiftBulb->setActive(giftnum != 0);
    if (giftnum != 0) {
        tipsNum = giftnum;
        mTipsNum->setText("+" + std::to_string(giftnum));
        mTipsDesc->setText("Congratulations!\nGet Gift!");
    } else {
        mTipsDesc->setText("You have already solved it.\nCome back tomorrow!");
    }
    afterCloseCallback += handler(*UIControl::gUIControl, &UIControl::UpdateCionsCount);
}

} // namespace tavorin

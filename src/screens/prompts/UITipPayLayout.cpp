/*
 * The text is fixed, so no reference to it is kept. The pay button calls Pay() directly, with no
 * look at the balance.
 */
#include "core/theme/Frames.h"
#include "screens/prompts/UITipPay.h"

namespace tavorin {

void buildPay(UITipPay& dialog) {
    Node& card = theme::dialogCard(dialog, "Spend coins?");
    theme::closeButton(dialog, card);
    theme::picture(theme::spotlight(card, theme::kGold, 220), "Gifts/coins-2", at::center(0, 14, {216, 148}));
    theme::paragraph(card, "Pay with your coins to go on.");
    theme::primaryButton(card, "Pay", handler(dialog, &UITipPay::Pay));
}

} // namespace tavorin

/*
 * Leaves description and price blank for SetData(), which writes through the references stored
 * here and so needs the card built first. The pay button goes through the balance check in
 * PaymentDialog.
 */
#include "core/theme/Frames.h"
#include "screens/prompts/UITipPayConfirm.h"

namespace tavorin {

void buildPayConfirm(UITipPayConfirm& dialog) {
    Node& card = theme::dialogCard(dialog, "Spend coins?");
    theme::closeButton(dialog, card);
    dialog.mGoodsDesc = theme::paragraph(card, "", theme::kValue.colored(theme::kMuted));

    Node& price = theme::row(card, 20, at::size(theme::kContentWidth, 130));
    theme::coin(price, at::size(88, 88));
    dialog.mPriceText = theme::word(price, "", theme::kHero);

    theme::primaryButton(card, "Pay", handler(dialog, &UITipPayConfirm::PayConfirm));
}

} // namespace tavorin

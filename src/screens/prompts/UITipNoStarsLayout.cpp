/*
 * Fills the card from the top: title, close button, a coin in a golden spotlight and a line of
 * text.
 */
#include "core/theme/Frames.h"
#include "screens/prompts/UITipNoStars.h"

namespace tavorin {

void buildNoStars(UITipNoStars& dialog) {
    Node& card = theme::dialogCard(dialog, "Not enough coins");
    theme::closeButton(dialog, card);
    theme::coin(theme::spotlight(card, theme::kGold), at::size(116, 116));
    theme::paragraph(card, "Coins come from play, from gifts and from short videos.");
}

} // namespace tavorin

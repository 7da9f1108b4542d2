/*
 * Builds the gift notice with empty texts, which UITipGetGift::SetGiftText fills in before they
 * mean anything to the player.
 */
#include "core/theme/Frames.h"
#include "core/theme/Rewards.h"
#include "screens/gifts/UITipGetGift.h"

namespace tavorin {

void buildGetGift(UITipGetGift& dialog) {
    Node& card = theme::dialogCard(dialog, "");
    dialog.mTipsDesc = theme::paragraph(card, "", theme::kTitle.sized(36));

    Node& gift = card.addChild("Gift", at::size(theme::kContentWidth, 470));
    Node& stage = gift.addChild("Stage", at::top(0, 175, {420, 350}));
    theme::sunburst(stage, theme::kGold, at::size(480, 480));
    theme::sparkles(stage);
    theme::popOpen(theme::giftBox(stage, {0, -160}));
    dialog.mTipsNum = theme::coinAmount(gift, at::bottom(0, 50, {theme::kContentWidth, 104}));
    theme::coinFountain(gift, at::center(0, 60));
    // The rays, the box and the amount all hang on this one node, so hiding it for a gift of 0
    // leaves just the text and the button.
    dialog.mGiftBulb = gift;

    theme::primaryButton(card, "OK", handler(dialog, &UITipGetGift::OKBtn));
}

} // namespace tavorin

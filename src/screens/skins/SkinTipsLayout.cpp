/*
 * Builds the two small skin dialogs: the one that presents a new ball and the one that confirms an
 * unlock. Both leave the ball's picture empty, and their SetData fills it before they are shown.
 */
#include "core/theme/Animations.h"
#include "core/theme/Frames.h"
#include "core/theme/Rewards.h"
#include "screens/skins/UITipNewSkin.h"
#include "screens/skins/UITipSkinPayConfirm.h"

namespace tavorin {
namespace {

Image& ballOn(Node& stage) {
    return stage.addChild("Ball", at::size(156, 156)).add<Image>();
}

} // namespace

void buildNewSkin(UITipNewSkin& dialog) {
    Node& card = theme::dialogCard(dialog, "New ball!");
    theme::closeButton(dialog, card);
    dialog.mBallImage = ballOn(theme::prizeStage(card));
    theme::sway(dialog.mBallImage->node(), Property::Rotation, -8, 8, 2.4F);
    theme::paragraph(card, "It is yours to keep.");
    theme::primaryButton(card, "Use it", handler(dialog, &UITipNewSkin::Yes));
}

void buildSkinPayConfirm(UITipSkinPayConfirm& dialog) {
    Node& card = theme::dialogCard(dialog, "Ball");
    dialog.Title = theme::titleOf(card);
    theme::closeButton(dialog, card);
    dialog.mBallImage = ballOn(theme::spotlight(card, theme::kVideo, 260));

    // One callback serves all three buttons, as SetData leaves just the one for the skin's unlock
    // kind active. What confirming does is up to the callback given there.
    const Callback confirm = handler(dialog, &UITipSkinPayConfirm::PayConfirm);
    UIButton& buy = theme::primaryButton(card, "Unlock", confirm);
    theme::coin(theme::contentOf(buy), at::size(52, 52));
    // Price and stage texts start empty, because they depend on the skin offered.
    dialog.mPriceText = theme::word(theme::contentOf(buy), "", {42, theme::kField});
    dialog.mBuyBtn = buy.node();

    dialog.mWatchVideoBtn = theme::videoButton(card, "Watch to unlock", confirm).node();

    UIButton& levels = theme::button(card, "", confirm, {.icon = "lock"});
    dialog.mLevelText = theme::word(theme::contentOf(levels), "", theme::kValue.sized(36));
    dialog.mLevelBtn = levels.node();
}

} // namespace tavorin

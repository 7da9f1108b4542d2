/*
 * Builds the locked-stage dialog's card: an icon, a line of text, a star with its number and an OK
 * button that closes it.
 */
#include "core/theme/Frames.h"
#include "screens/tips/UITipUnlock.h"

namespace tavorin {

void buildUnlock(UITipUnlock& dialog) {
    Node& card = theme::dialogCard(dialog, "Stage locked");
    theme::icon(theme::spotlight(card, theme::kVideo), "lock", at::size(104, 104));
    theme::paragraph(card, "Stars needed to open it:");

    Node& price = theme::row(card, 18, at::size(theme::kContentWidth, 100));
    theme::icon(price, "star", at::size(88, 88), theme::kGold);
    // Empty until SetData() writes the number through mStarText, so build the dialog before
    // calling SetData().
    dialog.mStarText = theme::word(price, "", theme::kHero);

    theme::primaryButton(card, "OK", handler(dialog, &UITipUnlock::OK));
}

} // namespace tavorin

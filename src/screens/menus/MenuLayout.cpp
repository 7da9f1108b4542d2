/*
 * Fills the cards of the pause and options dialogs and stores in each dialog the nodes that its
 * code uses later. Both share soundAndGuides(), which binds to MenuDialog and so serves either
 * one. The builders have to run before the dialogs wake or show, since those steps go through the
 * stored references without checking them.
 */
#include "core/theme/Frames.h"
#include "screens/menus/UIOption.h"
#include "screens/menus/UIPause.h"

namespace tavorin {
namespace {

constexpr Place kHalfButton = at::size(242, 92);
constexpr Place kWholeButton = at::size(theme::kContentWidth, 92);

// Returns the node, not the button, because the dialogs keep these entries in order to show or
// hide them as a whole.
Node& entry(Node& parent, std::string_view icon, std::string_view text, const Place& place,
            Callback onClick) {
    return theme::button(parent, text, std::move(onClick), {.icon = icon, .place = place, .textSize = 32})
        .node();
}

void soundAndGuides(MenuDialog& dialog, Node& card) {
    // MenuDialog::onStart() later sets the switch to the saved state and connects it, so no
    // handler is given here.
    dialog.ToggleSound = theme::toggle(card, "Sound", "sound", "sound-off");
    entry(card, "help", "How to play", kWholeButton, handler(dialog, &MenuDialog::HowToPlay));
    entry(card, "halve", "Props guide", kWholeButton, handler(dialog, &MenuDialog::ShowToolsGuide));
}

} // namespace

// Unlike the options, this card gets no close button; "Continue" is the entry that closes it and
// nothing more.
void buildPause(UIPause& dialog) {
    Node& card = theme::dialogCard(dialog, "Paused");
    dialog.mTitle = theme::titleOf(card);
    dialog.mContinueBtn =
        theme::primaryButton(card, "Continue", handler(dialog, &UIPause::ContinueGame)).node();
    Node& pair = theme::row(card, 20, kWholeButton);
    entry(pair, "home", "Home", kHalfButton, handler(dialog, &UIPause::BackHome));
    entry(pair, "retry", "Retry", kHalfButton, handler(dialog, &UIPause::Retry));
    // Built for both modes. UIPause::onWake() hides it outside endless mode.
    dialog.mQuitBtn = entry(card, "close", "End this run", kWholeButton, handler(dialog, &UIPause::Quit));
    soundAndGuides(dialog, card);
    dialog.uiGiftIcon = ZQ::cornerGiftIcon(card);
}

void buildOption(UIOption& dialog) {
    Node& card = theme::dialogCard(dialog, "Options");
    theme::closeButton(dialog, card);
    soundAndGuides(dialog, card);
    // Both contact entries are always built, and UIOption::onWake() hides those without an
    // address.
    dialog.mContactBtn = entry(card, "mail", "Contact us", kWholeButton, handler(dialog, &UIOption::Contact));
    dialog.mSocialBtn = entry(card, "heart", "Follow us", kWholeButton, handler(dialog, &UIOption::FbLikeUs));
    dialog.uiGiftIcon = ZQ::cornerGiftIcon(card);
}

} // namespace tavorin

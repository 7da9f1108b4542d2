#include "core/theme/Frames.h"
#include "screens/menus/UIOption.h"

namespace tavorin {
namespace {

constexpr Place kWholeButton = at::size(theme::kContentWidth, 92);

Node& entry(Node& parent, std::string_view icon, std::string_view text, const Place& place,
            Callback onClick) {
    return theme::button(parent, text, std::move(onClick), {.icon = icon, .place = place, .textSize = 32})
        .node();
}

void soundAndGuides(MenuDialog& dialog, Node& card) {
    dialog.ToggleSound = theme::toggle(card, "Sound", "sound");
    entry(card, "help", "How to play", kWholeButton, handler(dialog, &MenuDialog::HowToPlay));
    entry(card, "halve", "Props guide", kWholeButton, handler(dialog, &MenuDialog::ShowToolsGuide));
}

} // namespace

void buildOption(UIOption& dialog) {
    Node& card = theme::dialogCard(dialog, "Options");
    theme::closeButton(dialog, card);
    soundAndGuides(dialog, card);
    dialog.mContactBtn = entry(card, "mail", "Contact us", kWholeButton, handler(dialog, &UIOption::Contact));
    dialog.mSocialBtn = entry(card, "heart", "Follow us", kWholeButton, handler(dialog, &UIOption::FbLikeUs));
}

} // namespace tavorin

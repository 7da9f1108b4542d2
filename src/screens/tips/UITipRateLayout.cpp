/*
 * Builds the rating card, with stars that light up from the left as far as the one tapped. They
 * enter mStars in that order, which UITipRate::Init relies on to give each its mark.
 */
#include "core/theme/Animations.h"
#include "core/theme/Frames.h"
#include "screens/tips/UITipRate.h"

namespace tavorin {

void buildRate(UITipRate& dialog) {
    Node& card = theme::dialogCard(dialog, "Enjoying Tavorin?");
    theme::paragraph(card, "Tap a star to rate the game.");

    Node& tray = theme::panel(card, theme::kNight, 36, at::size(theme::kContentWidth, 140)).node();
    Node& stars = theme::row(tray, 2, at::fill());
    // A star lights itself and all that come before it.
    std::vector<TweenAnimation::Track> lights;
    for (int count = 0; count < UITipRate::kStarCount; ++count) {
        Node& star = stars.addChild("Star", at::size(92, 120));
        theme::icon(star, "star", at::size(86, 86), theme::kGold);
        // Ten smaller on each side than the gold star beneath, it leaves a gold rim as the unlit
        // look.
        theme::icon(star, "star", at::center(0, -0.5F, {66, 66}), theme::kNight);
        lights.push_back(
            {theme::icon(star, "star", at::size(86, 86), theme::kGold).node(), Property::Scale, 0, 1});
        auto& toggle = star.add<Toggle>();
        // lights is passed without a move because it keeps growing: the third star's animation
        // gets three tracks, for stars one to three.
        toggle.switchAnimation = theme::animate(star, 0.06F, lights);
        toggle.onTapped = [] { UIButton::playSound()(UIButton::kDefaultSound); };
        dialog.mStars.emplace_back(toggle);
    }

    theme::button(card, "No, thanks", handler(dialog, &UITipRate::IgnoreRate));
}

} // namespace tavorin

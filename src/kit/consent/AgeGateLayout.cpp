/*
 * Builds the age gate's card and stores its parts in the ZQAgeGate. The confirm and privacy
 * buttons get no action here, because the gate's onStart sets them.
 */
#include "core/theme/Animations.h"
#include "core/theme/Frames.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "kit/consent/AgeGate.h"

namespace tavorin::ZQ {

void buildAgeGate(ZQAgeGate& gate) {
    Node& card = theme::card(gate.node(), "How old are you?");
    // Added first, so that the slider and the buttons lie over it and it gets the touches beside
    // them.
    theme::unarranged(card.addChild("Background", at::fill())).add<Button>().onClick = [&gate] {
        gate.OnBGClick(input().touch());
    };
    theme::paragraph(card, "We ask once, so that the ads you see suit your age.");
    gate.uiAgeText = theme::label(card, "0", theme::kHero, at::size(theme::kContentWidth, 110));
    // The slider is wider than its track by its handle.
    gate.uiSlider = theme::slider(card, at::size(ZQAgeGate::kTrackWidth + 48, 80));

    gate.uiConfirmBtn = theme::primaryButton(card, "Confirm", nullptr);
    Node& confirm = gate.uiConfirmBtn->node();
    gate.uiConfirmLight = theme::animate(confirm, 0.15F, {{confirm, Property::Alpha, 0.35F, 1}});
    gate.uiPriacyBtn = theme::tappable(
        theme::label(card, "Privacy policy", theme::kBody.colored(theme::kMuted), at::size(300, 80)).node(),
        nullptr);

    gate.uiShakeAni = theme::animate(card, 0.06F, {{card, Property::X, 0, 14, Ease::InOutSine}});
    // Each pass moves the card 14 units out or back. The number must be even for the card to end
    // where it began.
    gate.uiShakeAni->passes = 6;
    gate.uiShakeAni->yoyo = true;
}

} // namespace tavorin::ZQ

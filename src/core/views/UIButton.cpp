/*
 * Sends the button's sound name through a signal kept per engine, only while it is interactable,
 * and then lets the base class handle the tap.
 */
#include "core/views/UIButton.h"

#include "engine/Engine.h"

namespace tavorin {

Signal<const std::string&>& UIButton::playSound() {
    struct Hook {
        Signal<const std::string&> play;
    };
    return engineState<Hook>().play;
}

void UIButton::onWake() {
    Button::onWake();
    if (mAudioName.empty())
        mAudioName = kDefaultSound;
}

void UIButton::onTap() {
    if (interactable)
        playSound()(mAudioName);
    Button::onTap();
}

} // namespace tavorin

/*
 * Turns touches into callbacks and drives the animations that show them. A toggle's setOn() jumps
 * to the end of its animation, while a tap plays towards it.
 */
#include "engine/ui/Button.h"

#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Node.h"

namespace tavorin {

void Button::onWake() {
    node().touchable = true;
}

void Button::submit() {
    if (interactable)
        onClick();
}

void Button::onPress(const Touch&) {
    if (interactable && pressAnimation)
        pressAnimation->playForward();
}

void Button::onRelease() {
    // Does not ask for interactable, so a button switched off during a press still leaves its
    // pressed look.
    if (pressAnimation)
        pressAnimation->playBackwards();
}

void Toggle::onWake() {
    node().touchable = true;
    showValue();
}

void Toggle::showValue() {
    if (switchAnimation)
        mOn ? switchAnimation->finish() : switchAnimation->rewind();
}

void Toggle::setOn(bool on) {
    // The new value is stored before anyone is told, so listeners that ask isOn() get it.
    if (std::exchange(mOn, on) == on)
        return;
    showValue();
    onValueChanged(on);
}

void Toggle::onTap() {
    onTapped();
    // Flips whatever value stands after onTapped, including one that the callback has set itself.
    mOn = !mOn;
    if (switchAnimation)
        mOn ? switchAnimation->playForward() : switchAnimation->playBackwards();
    onValueChanged(mOn);
}

} // namespace tavorin

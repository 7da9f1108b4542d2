// Controls that act on a tap: buttons and toggles.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

namespace tavorin {

class TweenAnimation;

class Button : public Component, public TapHandler {
public:
    Callback onClick;
    /// When off, the button still swallows touches but does nothing.
    bool interactable = true;
    /// Plays forwards on a press and backwards on the release.
    Ref<TweenAnimation> pressAnimation;

    /// Activates the button as a keyboard would.
    void submit();

    void onPress(const Touch& touch) override;
    void onRelease() override;
    void onTap() override { submit(); }

protected:
    void onWake() override;
};

class Toggle final : public Component, public TapHandler {
public:
    Signal<bool> onValueChanged;
    /// Stands at its end while the toggle is on.
    Ref<TweenAnimation> switchAnimation;
    /// Runs on a tap only, before the value changes.
    Callback onTapped;

    bool isOn() const { return mOn; }
    /// Shows the value at once, and reports it when it differs.
    void setOn(bool on);

    void onTap() override;

private:
    void onWake() override;
    void showValue();

    bool mOn = false;
};

} // namespace tavorin

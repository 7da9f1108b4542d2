// A value that the finger sets along a node's width.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

namespace tavorin {

class Image;

class Slider final : public Behaviour, public TapHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;
    /// The value runs along the parent of these two.
    Ref<Image> fill;
    Ref<Node> handle;

    float value() const { return mValue; }
    /// Holds the value to the range, and reports it when it differs.
    void setValue(float value);

    void onPress(const Touch& touch) override { onDrag(touch); }
    void onDrag(const Touch& touch) override;

private:
    void onWake() override;
    void onLateUpdate() override;

    float mValue = 0;
};

} // namespace tavorin

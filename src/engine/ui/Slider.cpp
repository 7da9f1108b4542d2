/*
 * Turns a press or a drag into a value along the handle's parent, and shows the stored value
 * through the fill and the handle each late update.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace tavorin {

void Slider::onWake() {
    node().touchable = true;
}

void Slider::setValue(float value) {
    // Rounding comes before the limits, so the limits win: with a maximum of 2.5, 2.6 rounds to 3
    // and is held at 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    if (std::exchange(mValue, value) != value)
        onValueChanged(value);
}

void Slider::onDrag(const Touch& touch) {
    const Node& track = *handle->parent();
    setValue(
        mix(minValue, maxValue, (track.toLocal(touch.position).x - track.rect().min.x) / track.size().x));
}

void Slider::onLateUpdate() {
    const float share =
        maxValue > minValue ? std::clamp((mValue - minValue) / (maxValue - minValue), 0.0F, 1.0F) : 0;
    fill->fillAmount = share;
    handle->setAnchors({share, 0.5F}, {share, 0.5F});
}

} // namespace tavorin

#include "engine/ui/CanvasScaler.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Host.h"

namespace tavorin {

void CanvasScaler::setMatchWidthOrHeight(float match) {
    mMatch = match;
    fitRoot();
}

void CanvasScaler::showWholeCanvas() {
    setMatchWidthOrHeight(mScreenSize.x / mScreenSize.y <= kCanvasSize.x / kCanvasSize.y ? 0 : 1);
}

void CanvasScaler::setScreenSize(Vec2 size) {
    if (size.x < 1 || size.y < 1)
        return;
    mScreenSize = size;
    fitRoot();
    onResized();
}

Rect CanvasScaler::safeArea() const {
    const platform::Insets& edges = host().device.unsafeEdges;
    return {{static_cast<float>(edges.left), static_cast<float>(edges.bottom)},
            mScreenSize - Vec2{static_cast<float>(edges.right), static_cast<float>(edges.top)}};
}

float CanvasScaler::pixelsPerUnit() const {
    return mix(mScreenSize.x / kCanvasSize.x, mScreenSize.y / kCanvasSize.y, mMatch);
}

Vec2 CanvasScaler::toWorld(Vec2 pixel) const {
    return (pixel - mScreenSize / 2) * Vec2{1, -1} / pixelsPerUnit();
}

Vec2 CanvasScaler::toPixel(Vec2 world) const {
    return world * Vec2{1, -1} * pixelsPerUnit() + mScreenSize / 2;
}

void CanvasScaler::fitRoot() {
    node().setSize(mScreenSize / pixelsPerUnit());
}

} // namespace tavorin

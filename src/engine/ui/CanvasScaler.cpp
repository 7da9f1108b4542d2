/*
 * Derives one scale, in pixels per canvas unit, from the screen size and the match, and sizes the
 * root to the screen in those units. A change to either input has to be followed by fitRoot(), as
 * in the setters here. World points count from the middle of the screen with y upwards, platform
 * pixels from the top left with y downwards.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Host.h"

#include <algorithm>

namespace tavorin {
namespace {

constexpr Vec2 shareOf(Vec2 part, Vec2 whole) {
    return {part.x / whole.x, part.y / whole.y};
}

} // namespace

void CanvasScaler::setMatchWidthOrHeight(float match) {
    mMatch = match;
    fitRoot();
}

void CanvasScaler::showWholeCanvas() {
    const Vec2 byWidthAndHeight = shareOf(mScreenSize, kCanvasSize);
    // Without insets the fit is one of the two ends; insets may need a share between them or beyond.
    const float spread = byWidthAndHeight.y - byWidthAndHeight.x;
    // Solves for the match that yields the fitting scale. A screen of 1440 x 1920 has shares 2 and
    // 1.5, so the match is (1.5 - 2) / -0.5 = 1; a top inset of 160 lowers the fit to 1.375 and
    // the match becomes 1.25. Nearly equal shares would mean dividing by almost nothing, so they
    // take 0.
    setMatchWidthOrHeight(std::abs(spread) < 1e-6F ? 0 : (fittingScale() - byWidthAndHeight.x) / spread);
}

float CanvasScaler::fittingScale() const {
    const Vec2 safe = shareOf(safeArea().size(), kCanvasSize);
    return std::min(safe.x, safe.y);
}

void CanvasScaler::setScreenSize(Vec2 size) {
    // A size of zero would give a scale of zero, by which fitRoot() divides. The last good size
    // stays.
    if (size.x < 1 || size.y < 1)
        return;
    mScreenSize = size;
    // The root is refitted first, so that onResized listeners see the new measures.
    fitRoot();
    onResized();
}

Rect CanvasScaler::safeArea() const {
    const platform::Insets& edges = host().device.unsafeEdges;
    return {{static_cast<float>(edges.left), static_cast<float>(edges.bottom)},
            mScreenSize - Vec2{static_cast<float>(edges.right), static_cast<float>(edges.top)}};
}

Rect CanvasScaler::safeAnchors() const {
    const Rect safe = safeArea();
    return {shareOf(safe.min, mScreenSize), shareOf(safe.max, mScreenSize)};
}

float CanvasScaler::pixelsPerUnit() const {
    return mix(mScreenSize.x / kCanvasSize.x, mScreenSize.y / kCanvasSize.y, mMatch);
}

Vec2 CanvasScaler::toWorld(Vec2 pixel) const {
    // On a screen of 720 x 1280 at scale 1, pixel (0, 0) becomes (-360, 640). toPixel() undoes
    // these steps in reverse.
    return (pixel - mScreenSize / 2) * Vec2{1, -1} / pixelsPerUnit();
}

Vec2 CanvasScaler::toPixel(Vec2 world) const {
    return world * Vec2{1, -1} * pixelsPerUnit() + mScreenSize / 2;
}

void CanvasScaler::fitRoot() {
    node().setSize(mScreenSize / pixelsPerUnit());
}

} // namespace tavorin

// Fits the canvas to the screen: it sizes the scene's root and converts between pixels and canvas units.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace tavorin {

constexpr Vec2 kCanvasSize{720, 1280};

class CanvasScaler final : public Component {
public:
    /// 0 gives the canvas its reference width, 1 its reference height.
    void setMatchWidthOrHeight(float match);
    /// Scales so that the whole reference canvas fits the safe area, and no further.
    void showWholeCanvas();

    /// Pixels.
    Vec2 screenSize() const { return mScreenSize; }
    void setScreenSize(Vec2 size);
    /// Pixels from the bottom left corner.
    Rect safeArea() const;
    /// The safe area as shares of the screen, from its bottom left corner: the anchors of a node that
    /// fills it.
    Rect safeAnchors() const;

    float pixelsPerUnit() const;
    /// These two count pixels from the top left corner, as the platform does.
    Vec2 toWorld(Vec2 pixel) const;
    Vec2 toPixel(Vec2 world) const;

    Callback onResized;

private:
    void onWake() override { fitRoot(); }
    void fitRoot();
    /// Pixels per unit that fit the whole canvas into the safe area.
    float fittingScale() const;

    Vec2 mScreenSize = kCanvasSize;
    float mMatch = 0;
};

} // namespace tavorin

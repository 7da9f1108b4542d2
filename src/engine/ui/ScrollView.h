// A clipped window onto larger content, moved by dragging or by the wheel, with inertia and springy ends.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

namespace tavorin {

/// The node's rectangle is the viewport. Content smaller than it rests in the top left corner.
class ScrollView final : public Behaviour, public DragHandler, public WheelHandler {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    /// The share of its speed that the content keeps after one second.
    float decelerationRate = 0.135F;
    /// Off when another component takes the drags and the wheel and forwards them.
    bool listensToDrags = true;
    /// The normalized position, at the end of each frame in which anything has moved the content.
    Signal<Vec2> onValueChanged;

    /// From (0, 0), which shows the content's bottom left corner, to (1, 1).
    Vec2 normalizedPosition() const;
    void setNormalizedX(float position);
    void setNormalizedY(float position);
    void stopMovement() { mVelocity = {}; }

    bool takesDrags() const override { return listensToDrags; }
    bool takesWheel() const override { return listensToDrags; }
    void onBeginDrag(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onEndDrag(const Touch& touch) override;
    void onWheel(float notches) override;

private:
    void onWake() override;
    void onDeactivate() override;
    void onLateUpdate() override;
    void coast(float delta);
    Vec2 freeAxes() const { return {horizontal ? 1.0F : 0, vertical ? 1.0F : 0}; }
    Rect contentRect() const;
    /// The move that would bring the content back within its ends after it has moved by the shift.
    Vec2 overshoot(Vec2 shift = {}) const;

    bool mDragging = false;
    Vec2 mGrabPoint;
    Vec2 mGrabbedAt;
    Vec2 mVelocity;
    Vec2 mLastPosition;
};

} // namespace tavorin

// The finger, and the interfaces by which components take taps, drags and typing.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace tavorin {

class Node;

/// Positions are in world space.
struct Touch {
    Vec2 position;
    Vec2 pressPosition;
    /// The topmost touchable node under the press; null when there was none or it was blocked.
    Ref<Node> target;
    bool held = false;
    /// A frame sees at most one of the two.
    bool pressed = false;
    bool released = false;
};

/// Only components on the touched node itself are told.
class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void onPress(const Touch&) {}
    /// The finger has lifted, or the touch has turned into someone else's drag.
    virtual void onRelease() {}
    /// Pressed and lifted on the node without a drag in between.
    virtual void onTap() {}
};

/// A drag goes to the nearest handler at or above the touched node.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual bool takesDrags() const { return true; }
    virtual void onBeginDrag(const Touch&) {}
    virtual void onDrag(const Touch&) {}
    virtual void onEndDrag(const Touch&) {}
};

/// The wheel goes to the nearest handler at or above the node under the pointer.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual bool takesWheel() const { return true; }
    virtual void onWheel(float notches) = 0;
};

/// Typing goes to the node that was pressed last.
class TypingHandler {
public:
    virtual ~TypingHandler() = default;
    virtual void onType(std::string_view text) = 0;
    virtual void onErase() = 0;
};

} // namespace tavorin

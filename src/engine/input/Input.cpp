/*
 * Queues platform events and applies them at the start of a frame, stopping after one that counts
 * as a press, release or back key. A press picks the target and the typing focus, moves may turn
 * it into a drag, and the release ends the drag or makes a tap. Until a drag begins the touch
 * belongs to the target's tap handler, afterwards to the drag handler found at or above it.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"

namespace tavorin {
namespace {

using Kind = platform::InputEvent::Kind;

/// How far a finger may slip before a tap becomes a drag.
constexpr float kDragThreshold = 14;

Node* topmostAt(Node& node, Vec2 position) {
    if (!node.active())
        return nullptr;
    const bool inside = (node.clips || node.touchable) && node.rect().contains(node.toLocal(position));
    if (node.clips && !inside)
        return nullptr;
    // Last child first, since later children are painted on top; the node itself comes after them
    // all. Children outside their parent still count unless the parent clips.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (Node* hit = topmostAt(**child, position))
            return hit;
    }
    return node.touchable && inside ? &node : nullptr;
}

bool blocked(const Node& node) {
    return node.touchesBlocked || (node.parent() && blocked(*node.parent()));
}

template <class Handler>
Handler* handlerOn(const Node* node) {
    for (std::size_t index = 0; node && index < node->components().size(); ++index) {
        Component& component = *node->components()[index];
        auto* handler = dynamic_cast<Handler*>(&component);
        if constexpr (std::same_as<Handler, DragHandler>) {
            // Passes over handlers that decline at the moment, so the search can go on to another
            // component or a parent.
            if (handler && !handler->takesDrags())
                continue;
        } else if constexpr (std::same_as<Handler, WheelHandler>) {
            if (handler && !handler->takesWheel())
                continue;
        }
        if (handler && component.enabled())
            return handler;
    }
    return nullptr;
}

template <class Handler>
Node* nearestWith(Node* node) {
    while (node && !handlerOn<Handler>(node))
        node = node->parent();
    return node;
}

} // namespace

Node* Input::targetAt(Vec2 position) {
    Node* hit = topmostAt(scene().root(), position);
    // Blocking is checked after the hit: a blocked node still covers what lies beneath and
    // swallows the touch.
    return hit && !blocked(*hit) ? hit : nullptr;
}

bool Input::takeBackKey() {
    // The key is used up even when the shield withholds it, so a shield that goes away later in
    // the frame does not let it through.
    return std::exchange(mBackKey, false) && !(backKeyShield && backKeyShield->activeInScene());
}

void Input::beginFrame() {
    mTouch.pressed = mTouch.released = mBackKey = false;
    // Each press, release and back key gets a frame of its own, however quickly they follow each other.
    std::size_t taken = 0;
    // Move, press, move, release takes two frames: the first ends with the press, the second with
    // the release.
    while (taken < mQueue.size() && !mTouch.pressed && !mTouch.released && !mBackKey)
        apply(mQueue[taken++]);
    mQueue.erase(mQueue.begin(), mQueue.begin() + static_cast<std::ptrdiff_t>(taken));
}

void Input::apply(const platform::InputEvent& event) {
    const Vec2 position = scene().scaler().toWorld({event.x, event.y});
    auto* typist = mFocus && mFocus->activeInScene() ? handlerOn<TypingHandler>(mFocus.get()) : nullptr;
    switch (event.kind) {
    case Kind::Press:
        moveTo(position);
        if (!mTouch.held)
            press();
        break;
    case Kind::Move:
        moveTo(position);
        break;
    case Kind::Release:
        moveTo(position);
        if (mTouch.held)
            release();
        break;
    case Kind::Wheel:
        if (auto* handler = handlerOn<WheelHandler>(nearestWith<WheelHandler>(targetAt(position))))
            handler->onWheel(event.wheel);
        break;
    case Kind::Back:
        mBackKey = true;
        break;
    case Kind::Text:
        if (typist)
            typist->onType(event.text);
        break;
    case Kind::Erase:
        if (typist)
            typist->onErase();
        break;
    case Kind::Submit:
        // Later text goes nowhere until another press sets the focus.
        mFocus = nullptr;
        break;
    default:
        break;
    }
}

void Input::press() {
    mTouch.held = mTouch.pressed = mMayTap = true;
    mTouch.pressPosition = mTouch.position;
    // A press on nothing, or on something blocked, clears the focus too.
    mTouch.target = mFocus = targetAt(mTouch.position);
    if (auto* handler = handlerOn<TapHandler>(mTouch.target.get()))
        handler->onPress(mTouch);
}

void Input::moveTo(Vec2 position) {
    // The position is stored even with no finger down; a repeated one tells nobody.
    if (std::exchange(mTouch.position, position) == position || !mTouch.held)
        return;
    // Measured from the press, so small moves add up: three of 5 in one direction make 15 and
    // pass. With no drag handler the touch can still become a tap.
    if (mMayTap && length(position - mTouch.pressPosition) > kDragThreshold) {
        mDragged = nearestWith<DragHandler>(mTouch.target.get());
        if (mDragged) {
            mMayTap = false;
            if (auto* handler = handlerOn<TapHandler>(mTouch.target.get()))
                handler->onRelease();
            handlerOn<DragHandler>(mDragged.get())->onBeginDrag(mTouch);
        }
    }
    // The move that begins a drag is also its first step.
    if (auto* handler = handlerOn<DragHandler>(mDragged.get()))
        handler->onDrag(mTouch);
}

void Input::release() {
    mTouch.held = false;
    mTouch.released = true;
    if (auto* handler = handlerOn<DragHandler>(std::exchange(mDragged, nullptr).get()))
        handler->onEndDrag(mTouch);
    auto* handler = handlerOn<TapHandler>(mTouch.target.get());
    // After a drag the tap handler has already had its release, so it must not get a second one.
    if (!std::exchange(mMayTap, false) || !handler)
        return;
    handler->onRelease();
    // Asking again catches whatever has covered or blocked the node since the press.
    if (mTouch.target == targetAt(mTouch.position))
        handler->onTap();
}

Input& input() {
    return engineState<Input>();
}

} // namespace tavorin

/*
 * Moves the content inside the viewport. Dragging and the wheel set its position directly, while
 * coast spends the speed that is left and springs the content back from past an end. Each late
 * update either measures the speed of a drag or coasts, and then reports the position if it
 * differs from the last one seen. The limits come from overshoot, which compares the two
 * rectangles in the viewport's space.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/motion/GameTime.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace tavorin {
namespace {

constexpr float kWheelStep = 120;
/// The share of a drag past the end that the content does not follow.
constexpr float kResistance = 0.65F;
/// Rates per second.
constexpr float kSpringRate = 14;
constexpr float kBrakeRate = 30;
constexpr float kSpeedSmoothing = 20;
/// Below these the content comes to rest, so that the screen can stand still.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.3F;

} // namespace

void ScrollView::onWake() {
    node().touchable = true;
    node().clips = true;
}

void ScrollView::onDeactivate() {
    mDragging = false;
    stopMovement();
}

// Summed over local positions, so that it holds while an animation scales the view.
Rect ScrollView::contentRect() const {
    Vec2 offset;
    // Climbs from the content to this node, so the content has to lie below it for the walk to
    // end.
    for (const Node* inner = content.get(); inner != &node(); inner = inner->parent()) {
        const Place& place = inner->place();
        const Rect outer = inner->parent()->rect();
        offset += outer.min +
                  outer.size() * (place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot) +
                  place.position;
    }
    return {content->rect().min + offset, content->rect().max + offset};
}

Vec2 ScrollView::overshoot(Vec2 shift) const {
    const Rect view = node().rect();
    const Rect rect = contentRect();
    const Vec2 travel{std::max(0.0F, rect.size().x - view.size().x),
                      std::max(0.0F, rect.size().y - view.size().y)};
    // Counted from the left and from the top. Content 300 tall in a view 200 tall has a travel of
    // 100; scrolled to 120 it gets a y of -20, which moves it down again.
    const Vec2 scrolled{view.min.x - rect.min.x - shift.x, rect.max.y + shift.y - view.max.y};
    return Vec2{scrolled.x - std::clamp(scrolled.x, 0.0F, travel.x),
                std::clamp(scrolled.y, 0.0F, travel.y) - scrolled.y} *
           freeAxes();
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 travel = contentRect().size() - node().size();
    const Vec2 scrolled = node().rect().min - contentRect().min;
    // Without travel the content rests in the top left corner, which is x 0 and y 1, and the
    // division by zero is avoided.
    return {travel.x > 0 ? scrolled.x / travel.x : 0, travel.y > 0 ? scrolled.y / travel.y : 1};
}

void ScrollView::setNormalizedX(float position) {
    const float travel = std::max(0.0F, content->size().x - node().size().x);
    // The content moves left as the position grows, hence the minus.
    content->setX(content->position().x - (position - normalizedPosition().x) * travel);
    mVelocity.x = 0;
}

void ScrollView::setNormalizedY(float position) {
    const float travel = std::max(0.0F, content->size().y - node().size().y);
    const float top = node().rect().max.y + (1 - position) * travel;
    content->setY(content->position().y + top - contentRect().max.y);
    mVelocity.y = 0;
}

void ScrollView::onBeginDrag(const Touch& touch) {
    mDragging = enabled();
    mGrabPoint = touch.position;
    mGrabbedAt = mLastPosition = content->position();
    stopMovement();
}

void ScrollView::onDrag(const Touch& touch) {
    if (!mDragging)
        return;
    // Measured from the grab point and not from the last frame, so that the resistance does not
    // build up.
    const Vec2 wanted = mGrabbedAt + (touch.position - mGrabPoint) * freeAxes();
    // The overshoot is asked for relative to where the content is now. A finger 100 past the end
    // gets -65 back, which leaves the content 35 past it.
    content->setPosition(wanted + overshoot(wanted - content->position()) * kResistance);
}

void ScrollView::onEndDrag(const Touch&) {
    mDragging = false;
}

void ScrollView::onWheel(float notches) {
    // A positive notch moves the content down, or to the right when only the horizontal axis is
    // free. The overshoot is applied in full here, so the wheel stops at the end without a spring.
    const Vec2 shift = (vertical ? Vec2{0, -1} : Vec2{1, 0}) * freeAxes() * (notches * kWheelStep);
    content->setPosition(content->position() + shift + overshoot(shift));
    stopMovement();
}

void ScrollView::coast(float delta) {
    const Touch& touch = input().touch();
    const bool caught = touch.pressed && touch.target && touch.target->isWithin(node());
    const Vec2 excess = overshoot();
    // A power of the elapsed time gives the same loss over a second at any frame rate.
    mVelocity = mVelocity * freeAxes() * std::pow(decelerationRate, delta);
    if (excess != Vec2{})
        mVelocity = mVelocity * std::exp(-kBrakeRate * delta);
    // A press on the view ends the inertia, but the spring below still brings the content back.
    if (caught || length(mVelocity) < kRestSpeed)
        stopMovement();
    const Vec2 spring =
        length(excess) < kRestDistance ? excess : excess * (1 - std::exp(-kSpringRate * delta));
    // What rounding leaves of the excess must not keep the content trembling.
    if (mVelocity != Vec2{} || length(excess) > kRestDistance / 10)
        content->setPosition(content->position() + mVelocity * delta + spring);
}

void ScrollView::onLateUpdate() {
    const float delta = gameTime().realDelta();
    // The drag also ends here once the touch is no longer held, whether or not onEndDrag has been
    // called.
    mDragging = mDragging && input().touch().held;
    // Smoothed over several frames, so that one uneven frame before the release does not decide
    // the coasting speed. A delta of 0 would divide by zero.
    if (!mDragging)
        coast(delta);
    else if (delta > 0)
        mVelocity = mix(mVelocity, (content->position() - mLastPosition) / delta,
                        std::min(1.0F, kSpeedSmoothing * delta));
    if (std::exchange(mLastPosition, content->position()) != content->position())
        onValueChanged(normalizedPosition());
}

} // namespace tavorin

/*
 * Drives an engine by hand: each frame moves the manual clock and the engine by the same
 * frameTime. Gestures set the finger, and send turns its world position into pixels, hands over
 * the event and runs a frame so that it takes effect. Resizing and pausing act without a frame.
 */
#include "engine/Simulator.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/system/Clock.h"

namespace tavorin {

using Kind = platform::InputEvent::Kind;

Simulator::Simulator(platform::Host host, platform::ManualClock& clock)
    : mHost(std::move(host)), mClock(clock), mEngine(std::in_place, mHost) {}

void Simulator::restart(const std::function<void()>& inBetween) {
    // The old engine has to be gone first, since making a second one throws.
    mEngine.reset();
    inBetween();
    mEngine.emplace(mHost);
}

void Simulator::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        mClock.advance(std::chrono::duration<double>(frameTime));
        mEngine->frame(frameTime);
    }
}

void Simulator::wait(double duration) {
    // Rounding absorbs floating-point error: 0.8 seconds at 1/60 are 48 frames, even if the
    // division gives slightly less.
    frames(static_cast<int>(std::lround(duration / frameTime)));
}

bool Simulator::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame and after each one; at 1/60, a limit of 30
    // allows 1800 frames.
    for (long left = std::lround(limit / frameTime); !condition(); --left) {
        if (left <= 0)
            return false;
        frames();
    }
    return true;
}

void Simulator::send(platform::InputEvent event) {
    const Vec2 pixel = scene().scaler().toPixel(mFinger);
    event.x = pixel.x;
    event.y = pixel.y;
    mEngine->handle(event);
    frames();
}

void Simulator::press(Vec2 position) {
    mFinger = position;
    send({Kind::Press});
}

void Simulator::moveTo(Vec2 position) {
    mFinger = position;
    send({Kind::Move});
}

void Simulator::release() {
    send({Kind::Release});
}

void Simulator::tapAt(Vec2 position) {
    press(position);
    release();
}

void Simulator::drag(Vec2 from, Vec2 to, int frameCount) {
    press(from);
    // Ten steps move by tenths and end at the target, so such a drag takes 12 frames with press
    // and release.
    for (int frame = 1; frame <= frameCount; ++frame)
        moveTo(mix(from, to, static_cast<float>(frame) / static_cast<float>(frameCount)));
    release();
}

void Simulator::wheel(Vec2 position, float notches) {
    mFinger = position;
    send({.kind = Kind::Wheel, .wheel = notches});
}

void Simulator::back() {
    send({Kind::Back});
}

void Simulator::type(const std::string& text) {
    send({.kind = Kind::Text, .text = text});
}

void Simulator::resize(Vec2 size) {
    mEngine->handle({Kind::Resize, size.x, size.y});
}

void Simulator::setPaused(bool paused) {
    mEngine->handle({paused ? Kind::Pause : Kind::Resume});
}

} // namespace tavorin

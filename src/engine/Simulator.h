// Runs the engine without a window on a virtual clock, and works it with a virtual finger.
#pragma once

#include "engine/Engine.h"
#include "engine/math/Geometry.h"
#include "platform/Host.h"
#include "platform/system/InputEvent.h"

#include <functional>
#include <optional>

namespace tavorin {

namespace platform {
class ManualClock;
}

/// Positions are in world space. Every gesture runs the frames that it takes to arrive.
class Simulator {
public:
    /// The clock is the host's own; it advances with the frames.
    Simulator(platform::Host host, platform::ManualClock& clock);

    Engine& engine() { return *mEngine; }
    /// Ends the engine, makes the call, and starts a new one with an empty scene on the same host.
    void restart(const std::function<void()>& inBetween);

    void frames(int count = 1);
    void wait(double duration);
    /// False when the condition still fails after that many real seconds of the virtual clock.
    bool waitUntil(const std::function<bool()>& condition, double limit = 30);

    void press(Vec2 position);
    void moveTo(Vec2 position);
    void release();
    void tapAt(Vec2 position);
    void drag(Vec2 from, Vec2 to, int frameCount = 10);
    void wheel(Vec2 position, float notches);
    void back();
    void type(const std::string& text);
    /// Pixels.
    void resize(Vec2 size);
    void setPaused(bool paused);

    double frameTime = 1.0 / 60;

private:
    void send(platform::InputEvent event);

    platform::Host mHost;
    platform::ManualClock& mClock;
    std::optional<Engine> mEngine;
    Vec2 mFinger;
};

} // namespace tavorin

#include "platform/graphics/MainLoop.h"

#include "platform/graphics/Window.h"

#include <chrono>
#include <thread>
#include <utility>

namespace tavorin::platform {
namespace {

using Kind = InputEvent::Kind;
using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

/// After drawing, the sleep ends a little early, so that the screen's refresh sets the pace where it can.
constexpr double kDrawnFrameShare = 0.9;
/// An idle client dozes this long between frames, unless input wakes it. A doze is too short to count as a
/// stall, so the game's clock loses nothing.
constexpr std::chrono::milliseconds kDoze{33};

} // namespace

void fitToWindow(FrameClient& client, const Window& window) {
    const auto [width, height] = window.size();
    client.handle({Kind::Resize, static_cast<float>(width), static_cast<float>(height)});
}

void runMainLoop(FrameClient& client, Window& window) {
    auto frameStart = steady_clock::now();
    for (;;) {
        while (const auto event = window.poll()) {
            if (event->kind == Kind::Quit)
                return;
            client.handle(*event);
        }
        if (client.paused()) {
            window.waitForEvent();
            continue;
        }

        const auto previous = std::exchange(frameStart, steady_clock::now());
        const bool drawn = client.advance(Seconds(frameStart - previous).count());
        const double share = drawn ? kDrawnFrameShare : 1;
        std::this_thread::sleep_until(frameStart + Seconds(share / client.framesPerSecond()));
        if (client.idle())
            window.waitForEvent(kDoze);
    }
}

} // namespace tavorin::platform

#include "engine/MainLoop.h"

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/motion/GameTime.h"
#include "platform/graphics/Window.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tavorin {
namespace {

using Kind = platform::InputEvent::Kind;
using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

/// After drawing, the sleep ends a little early, so that the screen's refresh sets the pace where it can.
constexpr double kDrawnFrameShare = 0.9;
/// After this many frames without a change the loop dozes between frames, unless input wakes it. A doze is
/// too short to count as a stall, so the game's clock loses nothing.
constexpr int kFramesBeforeDozing = 6;
constexpr std::chrono::milliseconds kDoze{33};

} // namespace

void fitToWindow(Engine& engine, const platform::Window& window) {
    const auto [width, height] = window.size();
    engine.handle({Kind::Resize, static_cast<float>(width), static_cast<float>(height)});
}

void runMainLoop(Engine& engine, platform::Window& window) {
    Renderer renderer(window);
    auto frameStart = steady_clock::now();
    int stillFrames = 0;
    for (;;) {
        while (const auto event = window.poll()) {
            if (event->kind == Kind::Quit)
                return;
            if (event->kind == Kind::Expose || event->kind == Kind::Resize)
                renderer.invalidate();
            engine.handle(*event);
        }
        if (engine.paused()) {
            window.waitForEvent();
            continue;
        }

        const auto previous = std::exchange(frameStart, steady_clock::now());
        engine.frame(Seconds(frameStart - previous).count());
        stillFrames = renderer.present() ? 0 : std::min(stillFrames + 1, kFramesBeforeDozing);
        const double share = stillFrames == 0 ? kDrawnFrameShare : 1;
        std::this_thread::sleep_until(frameStart + Seconds(share / gameTime().targetFrameRate));
        if (stillFrames == kFramesBeforeDozing)
            window.waitForEvent(kDoze);
    }
}

} // namespace tavorin

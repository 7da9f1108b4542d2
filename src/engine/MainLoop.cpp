#include "engine/MainLoop.h"

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/motion/GameTime.h"
#include "platform/graphics/Window.h"

#include <chrono>
#include <thread>

namespace tavorin {
namespace {

using Kind = platform::InputEvent::Kind;
using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

/// After drawing, the sleep ends a little early, so that the screen's refresh sets the pace where it can.
constexpr double kDrawnFrameShare = 0.9;

} // namespace

void fitToWindow(Engine& engine, const platform::Window& window) {
    const auto [width, height] = window.size();
    engine.handle({Kind::Resize, static_cast<float>(width), static_cast<float>(height)});
}

void runMainLoop(Engine& engine, platform::Window& window) {
    Renderer renderer(window);
    auto frameStart = steady_clock::now();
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
        const double share = renderer.present() ? kDrawnFrameShare : 1;
        std::this_thread::sleep_until(frameStart + Seconds(share / gameTime().targetFrameRate));
    }
}

} // namespace tavorin

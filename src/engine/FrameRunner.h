// The engine's side of the main loop: everything that one frame needs, for whatever paces the frames.
#pragma once

#include "engine/draw/Renderer.h"
#include "platform/graphics/MainLoop.h"

namespace tavorin {

class Engine;

/// Knows no window: it draws on a display, and the caller decides when frames come.
class FrameRunner final : public platform::FrameClient {
public:
    /// Both are borrowed for the runner's life.
    FrameRunner(Engine& engine, platform::Display& display) : mEngine(engine), mRenderer(display) {}

    /// A display that was resized or uncovered has lost its picture, so the next frame is drawn in full.
    void handle(const platform::InputEvent& event) override;
    bool paused() const override;
    bool advance(double elapsed) override;
    /// After a few frames in a row without drawing.
    bool idle() const override { return mStillFrames == kFramesBeforeIdle; }
    double framesPerSecond() const override;

private:
    static constexpr int kFramesBeforeIdle = 6;

    Engine& mEngine;
    Renderer mRenderer;
    int mStillFrames = 0;
};

} // namespace tavorin

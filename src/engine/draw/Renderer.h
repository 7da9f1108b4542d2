// Shows the running engine's scene on a display, and only when it has changed.
#pragma once

#include "engine/draw/Atlas.h"

namespace tavorin {

class Renderer {
public:
    explicit Renderer(platform::Display& display) : mDisplay(display), mAtlas(display) {}

    /// The scene as it stands; valid until the next call on the renderer.
    const platform::DrawList& build();

    /// False when the frame equals the last one shown, and nothing was drawn.
    bool present();
    /// The display has lost what it was showing.
    void invalidate() { mShown = {}; }

private:
    platform::Display& mDisplay;
    Atlas mAtlas;
    platform::DrawList mFrame;
    platform::DrawList mShown;
};

} // namespace tavorin

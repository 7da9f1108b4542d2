/*
 * Steps the engine and then draws once per advance, and passes events on after marking the picture
 * as stale where the display has lost it.
 */
#include "engine/FrameRunner.h"

#include "engine/Engine.h"
#include "engine/motion/GameTime.h"

#include <algorithm>

namespace tavorin {

void FrameRunner::handle(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    if (event.kind == Kind::Expose || event.kind == Kind::Resize)
        mRenderer.invalidate();
    mEngine.handle(event);
}

bool FrameRunner::paused() const {
    return mEngine.paused();
}

bool FrameRunner::advance(double elapsed) {
    mEngine.frame(elapsed);
    const bool drawn = mRenderer.present();
    // The count stops at kFramesBeforeIdle because idle() tests for equality; one drawn frame sets
    // it back to 0.
    mStillFrames = drawn ? 0 : std::min(mStillFrames + 1, kFramesBeforeIdle);
    return drawn;
}

double FrameRunner::framesPerSecond() const {
    return gameTime().targetFrameRate;
}

} // namespace tavorin

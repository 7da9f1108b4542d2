#include "engine/draw/Renderer.h"

#include "engine/draw/Painter.h"
#include "engine/motion/GameTime.h"
#include "engine/physics/Physics.h"

namespace tavorin {
namespace {

constexpr int kLargestAtlas = 8192;

} // namespace

const platform::DrawList& Renderer::build() {
    physics().interpolate(gameTime().stepFraction());
    Painter(mAtlas, mFrame).paintScene();
    // A full atlas first drops what earlier frames left in it, and grows only when this frame alone is too
    // much.
    for (int size = mAtlas.size(); mAtlas.overflowed() && size <= kLargestAtlas; size *= 2) {
        mAtlas.reset(size);
        invalidate();
        Painter(mAtlas, mFrame).paintScene();
    }
    return mFrame;
}

bool Renderer::present() {
    if (build() == mShown)
        return false;
    mDisplay.present(mFrame);
    std::swap(mFrame, mShown);
    return true;
}

} // namespace tavorin

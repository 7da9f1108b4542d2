#include "engine/motion/GameTime.h"

#include "engine/Engine.h"

#include <algorithm>

namespace tavorin {
namespace {

constexpr double kLongestFrame = 0.1;
/// Sums of frame times that should make a whole step may fall a hair short.
constexpr double kRoundingSlack = 1e-9;

} // namespace

void GameTime::beginFrame(double elapsed) {
    ++mFrames;
    mRealDelta = elapsed;
    mRealNow += elapsed;
    mDelta = mHolds > 0 ? 0 : std::min(elapsed, kLongestFrame) * scale;
    mNow += mDelta;
    mUnstepped += mDelta;
}

bool GameTime::takeFixedStep() {
    if (mUnstepped < kFixedStep - kRoundingSlack)
        return false;
    mUnstepped -= kFixedStep;
    ++mSteps;
    return true;
}

float GameTime::stepFraction() const {
    return static_cast<float>(std::clamp(mUnstepped / kFixedStep, 0.0, 1.0));
}

GameTime& gameTime() {
    return engineState<GameTime>();
}

} // namespace tavorin

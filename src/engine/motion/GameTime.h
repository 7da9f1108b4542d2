// The game's own clock: frames, fixed steps and the time scale.
#pragma once

#include <cstdint>

namespace tavorin {

constexpr double kFixedStep = 0.02;

class GameTime {
public:
    /// Scaled seconds since the start, and in this frame.
    double now() const { return mNow; }
    float delta() const { return static_cast<float>(mDelta); }
    /// The same without scale, holds or the clamping of stalls.
    double realNow() const { return mRealNow; }
    float realDelta() const { return static_cast<float>(mRealDelta); }

    std::uint64_t frameCount() const { return mFrames; }
    std::uint64_t stepCount() const { return mSteps; }
    /// How far this frame is into the next fixed step, from 0 to 1.
    float stepFraction() const;

    /// Speeds up physics, tweens and timed waits alike.
    float scale = 1;
    int targetFrameRate = 60;

private:
    friend class ClockHold;
    friend class Engine;

    void beginFrame(double elapsed);
    bool takeFixedStep();

    double mNow = 0;
    double mDelta = 0;
    double mRealNow = 0;
    double mRealDelta = 0;
    double mUnstepped = 0;
    std::uint64_t mFrames = 0;
    std::uint64_t mSteps = 0;
    int mHolds = 0;
};

GameTime& gameTime();

/// While one exists the game's clock stands still, whatever its scale. Frames and real time go on.
class ClockHold {
public:
    ClockHold() { ++gameTime().mHolds; }
    ~ClockHold() { --gameTime().mHolds; }
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;
};

} // namespace tavorin

// Runs frames as the main loop does, short of the graphics driver, and times each.
#pragma once

#include "engine/draw/Renderer.h"

#include <functional>
#include <vector>

namespace tavorin {
class Simulator;
}

namespace tavorin::bench {

/// Milliseconds for which this thread has run. Unlike the wall clock, it does not count other programs.
double threadTime();

class TimedFrames {
public:
    explicit TimedFrames(Simulator& game) : mGame(game) {}

    /// The action stands for one frame's update, as a gesture's step does.
    void run(const std::function<void()>& action);
    void run();
    /// Throws when the condition never comes.
    void runUntil(const std::function<bool()>& condition);
    void runFor(double seconds);
    /// As the main loop paces them: each frame waits for its moment on the wall clock.
    void runInRealTime(double seconds);

    /// The time that this share of the frames stays within.
    double percentile(double share) const;

    /// Milliseconds of thread time.
    std::vector<double> times;
    /// The frames that differed from the one before.
    int drawn = 0;

private:
    Simulator& mGame;
    platform::NullDisplay mDisplay;
    Renderer mRenderer{mDisplay};
};

} // namespace tavorin::bench

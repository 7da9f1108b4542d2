/*
 * Plays frames of a game and appends the thread's CPU time of each to one list, from which
 * percentiles are read. The other runners all end in the overload of run that takes an action,
 * which times the action together with the presenting after it. Callers clear the list and the
 * drawn count themselves to leave out a warm-up.
 */
#include "TimedFrames.h"

#include "engine/Simulator.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <thread>

namespace tavorin::bench {

double threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void TimedFrames::run(const std::function<void()>& action) {
    const double start = threadTime();
    action();
    drawn += mRenderer.present() ? 1 : 0;
    times.push_back(threadTime() - start);
}

void TimedFrames::run() {
    run([this] { mGame.frames(); });
}

void TimedFrames::runUntil(const std::function<bool()>& condition) {
    constexpr int kMostFrames = 50'000;
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kMostFrames)
            throw std::runtime_error("the game is stuck");
        run();
    }
}

void TimedFrames::runFor(double seconds) {
    for (long left = std::lround(seconds / mGame.frameTime); left > 0; --left)
        run();
}

void TimedFrames::runInRealTime(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto frame = std::chrono::duration<double>(mGame.frameTime);
    for (long done = 1; done <= std::lround(seconds / mGame.frameTime); ++done) {
        run();
        // Deadlines count from the start, so late wake-ups do not add up.
        std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  frame * static_cast<double>(done)));
    }
}

double TimedFrames::percentile(double share) const {
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    // Of 101 times, a share of 0.99 picks index 99, and 1 picks the longest.
    return sorted.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size() - 1))));
}

} // namespace tavorin::bench

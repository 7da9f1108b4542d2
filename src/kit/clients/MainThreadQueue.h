// Carries work from any thread to the main thread.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace tavorin::ZQ {

class MainThreadQueue {
public:
    /// From any thread, and from an action that is being run.
    void post(std::function<void()> action);

    /// Runs what has been posted so far, in order and outside the lock. Later posts wait for the next call.
    void drain();

private:
    std::mutex mMutex;
    std::vector<std::function<void()>> mActions;
    /// Spares the usual frame the lock.
    std::atomic<bool> mEmpty = true;
};

} // namespace tavorin::ZQ

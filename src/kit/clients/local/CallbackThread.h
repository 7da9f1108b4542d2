// A thread that runs the work given to it, in order.
#pragma once

#include "kit/clients/MainThreadQueue.h"

#include <thread>

namespace tavorin::ZQ {

/// Destroying it waits for the thread to end.
class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();

    void post(std::function<void()> work);

private:
    void serve();

    MainThreadQueue mQueue;
    std::atomic<bool> mWoken = false;
    /// Belongs to the thread.
    bool mStopping = false;
    std::jthread mThread;
};

} // namespace tavorin::ZQ

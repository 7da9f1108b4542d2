/*
 * Sleeps on an atomic flag until work is posted, then drains its queue.
 */
#include "kit/clients/local/CallbackThread.h"

namespace tavorin::ZQ {

CallbackThread::CallbackThread() : mThread([this] { serve(); }) {}

CallbackThread::~CallbackThread() {
    // Stopping is itself posted as work, so earlier work runs first and mStopping is touched only
    // on the thread, which mThread's destructor then joins.
    post([this] { mStopping = true; });
}

void CallbackThread::post(std::function<void()> work) {
    mQueue.post(std::move(work));
    mWoken = true;
    mWoken.notify_one();
}

void CallbackThread::serve() {
    while (!mStopping) {
        mWoken.wait(false);
        // Lowered before draining: work posted during the drain raises the flag again, and the
        // next wait returns at once.
        mWoken = false;
        mQueue.drain();
    }
}

} // namespace tavorin::ZQ

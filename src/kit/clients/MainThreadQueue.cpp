/*
 * Collects actions under a lock and runs them after swapping the whole list out, so an action can
 * post again without deadlock.
 */
#include "kit/clients/MainThreadQueue.h"

namespace tavorin::ZQ {

void MainThreadQueue::post(std::function<void()> action) {
    const std::lock_guard lock(mMutex);
    mActions.push_back(std::move(action));
    mEmpty = false;
}

void MainThreadQueue::drain() {
    if (mEmpty)
        return;
    std::vector<std::function<void()>> taken;
    {
        const std::lock_guard lock(mMutex);
        taken.swap(mActions);
        // Set under the lock, as in post, so it cannot hide an action added after the swap.
        mEmpty = true;
    }
    for (const auto& action : taken)
        action();
}

} // namespace tavorin::ZQ

/*
 * Cuts time to whole seconds, read from the system for one clock and from a stored value for the
 * other.
 */
#include "platform/system/Clock.h"

#include <ctime>

namespace tavorin::platform {

using namespace std::chrono;

sys_seconds SystemClock::utcNow() const {
    return floor<seconds>(system_clock::now());
}

seconds SystemClock::utcOffset(sys_seconds when) const {
    const std::time_t time = when.time_since_epoch().count();
    std::tm local{};
    // localtime_r returns null when it fails, and the offset is then 0.
    return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

sys_seconds ManualClock::utcNow() const {
    return sys_seconds(floor<seconds>(mNow.load()));
}

} // namespace tavorin::platform

// The wall clock: the real one, and one that only moves when told to.
#pragma once

#include <atomic>
#include <chrono>

namespace tavorin::platform {

/// Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::sys_seconds utcNow() const = 0;
    virtual std::chrono::seconds utcOffset(std::chrono::sys_seconds when) const = 0;

    std::chrono::local_seconds toLocal(std::chrono::sys_seconds when) const {
        // The offset is asked for this very instant, so a change to summer time between two
        // instants shows in the result. With an offset of 3600, 12:00 UTC becomes 13:00 local.
        return std::chrono::local_seconds(when.time_since_epoch() + utcOffset(when));
    }
    std::chrono::local_seconds localNow() const { return toLocal(utcNow()); }
};

class SystemClock final : public Clock {
public:
    std::chrono::sys_seconds utcNow() const override;
    std::chrono::seconds utcOffset(std::chrono::sys_seconds when) const override;
};

class ManualClock final : public Clock {
public:
    std::chrono::sys_seconds utcNow() const override;
    std::chrono::seconds utcOffset(std::chrono::sys_seconds) const override { return mOffset; }

    void set(std::chrono::sys_seconds now) { mNow = Seconds(now.time_since_epoch()); }
    // The time is held in fractional seconds so that short steps are not lost: from a whole
    // second, four calls with 0.25 move utcNow on by one second, while the first three leave it
    // unchanged.
    void advance(std::chrono::duration<double> time) { mNow = mNow.load() + time; }
    void setUtcOffset(std::chrono::seconds offset) { mOffset = offset; }

private:
    using Seconds = std::chrono::duration<double>;

    /// Starts on 10 March 2025 at noon.
    std::atomic<Seconds> mNow{Seconds(1'741'608'000)};
    std::chrono::seconds mOffset{0};
};

} // namespace tavorin::platform

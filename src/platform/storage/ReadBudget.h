// What reading one file of the data folder may cost at the most, whoever reads it.
#pragma once

#include <chrono>
#include <cstddef>

namespace tavorin::platform {

/// A real store needs a small part of it; a file made to cost more is cut short, never followed to the end.
struct ReadBudget {
    /// The bytes of all payloads put together, whether they decode or not.
    std::size_t bytes = std::size_t{64} << 20U;
    std::chrono::milliseconds time{1000};
    /// Where the page reader reads the time.
    std::chrono::steady_clock::time_point (*clock)() = std::chrono::steady_clock::now;
};

} // namespace tavorin::platform

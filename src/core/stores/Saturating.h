// Sums for saved counters, which stop at the ends of their range instead of overflowing.
#pragma once

#include <algorithm>
#include <climits>

namespace tavorin {

constexpr int saturatingAdd(long long a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

} // namespace tavorin

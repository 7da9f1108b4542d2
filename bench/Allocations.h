// Counts the calls of operator new in the benchmark program.
#pragma once

#include <cstddef>

namespace tavorin::bench {

/// On this thread, since it began.
std::size_t allocationCount();

} // namespace tavorin::bench

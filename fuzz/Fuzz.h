// What the fuzz targets share. scripts/fuzz.sh builds and runs them.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace tavorin::fuzz {

/// Each target defines it. An exception that escapes, a sanitizer's report or a failed check is a finding.
void read(std::string_view text);

inline void check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace tavorin::fuzz

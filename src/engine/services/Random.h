// The game's one source of chance, seeded by the host.
#pragma once

namespace tavorin {

/// Uniform from min up to but not including max; min when the range is empty.
int randomRange(int min, int max);

} // namespace tavorin

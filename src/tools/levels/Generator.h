// Gives layouts their numbers and target scores: as hard as the curve asks, and won by the good player.
#pragma once

#include "tools/levels/Batch.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/design/Sketch.h"

namespace tavorin {

class Arena;

/// The batch's levels, in its order. The sketches are by level id. Throws for a level that cannot be won.
std::vector<ProvenLevel> generateLevels(const std::vector<Sketch>& sketches, const Arena& arena,
                                        const Batch& batch);

} // namespace tavorin

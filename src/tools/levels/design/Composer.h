// Lays out all the levels from the sketchbook: lessons, pictures, and stacks of one family's figures.
#pragma once

#include "tools/levels/design/Sketch.h"

namespace tavorin {

/// By level id. No two have the same silhouette, and the same sketchbook gives the same layouts.
std::vector<Sketch> composeLevels(const Sketchbook& book);

} // namespace tavorin

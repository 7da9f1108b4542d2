// A looping picture of one shot: a finger aims, three balls fly, and a brick counts down and breaks.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

void buildAimDemo(Node& parent);

} // namespace tavorin

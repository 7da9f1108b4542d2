// The picture of a laser beam, which the laser items and the chain effects share.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace tavorin {

class TweenAnimation;

enum class Axis { Row, Column };

/// Draws a beam of this length under the node, and adds an animation that opens the node and closes it.
TweenAnimation& buildBeam(Node& node, Axis axis, Color color, float length, float thickness, float duration);

} // namespace tavorin

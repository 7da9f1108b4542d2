// The theme's stock motions. Each is a component on the node that it moves.
#pragma once

#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Node.h"

namespace tavorin::theme {

/// Adds an animation and puts its targets at their start.
TweenAnimation& animate(Node& owner, float duration, std::vector<TweenAnimation::Track> tracks);

/// Both leave the node invisible until they are played.
TweenAnimation& fadeIn(Node& node, float duration = 0.2F);
TweenAnimation& popIn(Node& node, float duration = 0.3F);

/// Moves a property there and back for as long as the node is active.
TweenAnimation& sway(Node& node, Property property, float from, float to, float period);

} // namespace tavorin::theme

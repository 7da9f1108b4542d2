// What a result is shown with: rows of stars, confetti and sparks.
#pragma once

#include "core/theme/Widgets.h"
#include "engine/draw/ParticleSystem.h"

namespace tavorin::theme {

/// Three empty sockets, the middle one larger and raised. Returns the gold star that lies in each.
std::vector<Ref<Node>> starCrest(Node& parent, const Place& place, float starSize);

/// Thrown up from the place's width when played.
ParticleSystem& confetti(Node& parent, const Place& place);
/// A small ring of stars that flies apart when played.
ParticleSystem& sparks(Node& parent, const Place& place);

} // namespace tavorin::theme

// The physics layers.
#pragma once

#include "engine/scene/Singleton.h"

namespace tavorin {

class LayerManager final : public Singleton<LayerManager> {
public:
    /// Walls and the ceiling.
    static constexpr int LayerUI = 5;
    static constexpr int LayerBall = 8;
    static constexpr int LayerBrick = 9;
    /// Items.
    static constexpr int LayerProperty = 10;
    /// Recalled balls.
    static constexpr int LayerFallingBall = 12;
    /// The floor.
    static constexpr int LayerUnderwall = 13;
};

} // namespace tavorin

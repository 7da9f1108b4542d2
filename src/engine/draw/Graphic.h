// The base of every component that draws.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tavorin {

class Painter;

enum class Weight { Regular, Bold };

class Graphic : public Component {
public:
    /// Draws in the node's own space. It must not change the scene.
    virtual void draw(Painter& painter) = 0;

    Color color;
    /// Adds light instead of covering. Each change of this along the drawing order costs a draw call.
    bool additive = false;
};

} // namespace tavorin

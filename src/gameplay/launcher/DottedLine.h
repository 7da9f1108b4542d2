// A trail of dots that travel along a path.
#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace tavorin {

class DottedLine final : public Graphic {
public:
    explicit DottedLine(Sprite dot) : mDot(std::move(dot)) {}

    void draw(Painter& painter) override;

    /// In the node's own space.
    std::vector<Vec2> positions;
    /// The dots fade out over this distance from the start.
    float fadeLength = INFINITY;

private:
    Sprite mDot;
};

} // namespace tavorin

// Places a node's active children in a column, a row or a grid, every frame.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace tavorin {

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Children keep their own sizes and are anchored to the group's top left corner.
class LayoutGroup final : public Behaviour {
public:
    /// As many columns as there are children.
    static constexpr int kOneRow = 0;

    /// One column makes a stack. Each row is as tall as its tallest child.
    LayoutGroup(int columnCount, Vec2 gaps, Padding edges = {})
        : columns(columnCount), spacing(gaps), padding(edges) {}

    int columns;
    Vec2 spacing;
    Padding padding;
    /// Where a row sits in the room between the side paddings: 0 left, 0.5 centre, 1 right.
    float alignment = 0.5F;
    /// Gives the node the height of its content; otherwise the content is centred in it.
    bool fitsHeight = true;
    /// The first row is the lowest.
    bool bottomUp = false;

    /// For callers that need the result before the end of the frame.
    void arrange();

private:
    void onActivate() override { arrange(); }
    void onLateUpdate() override { arrange(); }

    std::vector<Node*> mPlaced;
};

/// Keeps a node, such as a background or a corner button, out of its parent's layout.
class IgnoreLayout final : public Component {};

} // namespace tavorin

// Where a node sits in its parent's rectangle, and shorthands for the usual cases.
#pragma once

#include "engine/math/Geometry.h"

namespace tavorin {

/// Anchors and pivot are fractions of a rectangle, from its bottom left corner.
struct Place {
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    /// The node's own origin: what it is positioned by, and turns and scales around.
    Vec2 pivot{0.5F, 0.5F};
    /// From the anchor to the pivot.
    Vec2 position;
    /// Added to the distance between the anchors.
    Vec2 sizeDelta;

    constexpr Place withPivot(Vec2 newPivot) const {
        return {anchorMin, anchorMax, newPivot, position, sizeDelta};
    }
};

/// Each shorthand places the node's centre. A distance from an edge is measured inwards.
namespace at {

constexpr Place anchor(Vec2 point, Vec2 position, Vec2 size) {
    return {point, point, {0.5F, 0.5F}, position, size};
}
constexpr Place center(float x, float y, Vec2 size = {}) {
    return anchor({0.5F, 0.5F}, {x, y}, size);
}
constexpr Place top(float x, float down, Vec2 size = {}) {
    return anchor({0.5F, 1}, {x, -down}, size);
}
constexpr Place bottom(float x, float up, Vec2 size = {}) {
    return anchor({0.5F, 0}, {x, up}, size);
}
constexpr Place left(float in, float y, Vec2 size = {}) {
    return anchor({0, 0.5F}, {in, y}, size);
}
constexpr Place right(float in, float y, Vec2 size = {}) {
    return anchor({1, 0.5F}, {-in, y}, size);
}
constexpr Place topLeft(float in, float down, Vec2 size = {}) {
    return anchor({0, 1}, {in, -down}, size);
}
constexpr Place topRight(float in, float down, Vec2 size = {}) {
    return anchor({1, 1}, {-in, -down}, size);
}

/// Centred, or wherever a layout group puts it.
constexpr Place size(float width, float height) {
    return center(0, 0, {width, height});
}

/// Stretches with the parent, keeping a margin at each edge.
constexpr Place fill(float left, float top, float right, float bottom) {
    return {{0, 0},
            {1, 1},
            {0.5F, 0.5F},
            {(left - right) / 2, (bottom - top) / 2},
            {-left - right, -top - bottom}};
}
constexpr Place fill(float margin = 0) {
    return fill(margin, margin, margin, margin);
}

/// A centred band of a width that runs from a distance under the parent's top edge to a distance over its
/// bottom edge, and so grows with the parent's height.
constexpr Place between(float top, float bottom, float width = 0) {
    return {{0.5F, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, (bottom - top) / 2}, {width, -top - bottom}};
}

} // namespace at
} // namespace tavorin

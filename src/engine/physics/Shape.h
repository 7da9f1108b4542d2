// A collider's geometry and the exact sweep of a circle against it, for this folder's own use.
#pragma once

#include "engine/physics/Collider.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <variant>

namespace tavorin {

inline b2Vec2 toBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

struct Impact {
    float distance = 0;
    Vec2 normal;
    bool atCorner = false;

    /// On a tie a face wins over a corner, so that a row of bricks reflects like one flat wall.
    float rank() const {
        constexpr float kTie = 0.005F;
        return atCorner ? distance + kTie : distance;
    }
};

struct Collider::Shape {
    const b2Shape& geometry() const;
    b2Transform transform() const { return {toBox2d(position), b2Rot(0)}; }
    b2AABB bounds() const;

    /// The first touch of a circle that moves along a unit direction and approaches the shape.
    std::optional<Impact> sweep(Vec2 from, Vec2 heading, float reach, float radius) const;
    bool overlaps(Vec2 center, float radius) const;

    Kind kind = Kind::Solid;
    std::variant<b2PolygonShape, b2CircleShape> outline;
    Vec2 position;
    int proxy = b2_nullNode;
    /// What lies inside a sensor.
    std::vector<Ref<Collider>> sensed;
};

} // namespace tavorin

/*
 * Sweeps a circle along a unit heading against a collider's outline and reports the earliest touch
 * within reach. In effect the circle shrinks to its centre and the outline grows by the radius:
 * faces move outwards and corners become circles. Polygons try their faces first and fall back to
 * the corners, while a circular outline is swept as one point with both radii added. Box2D
 * supplies the outlines, the bounds and the overlap test.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_collision.h>

#include <algorithm>

namespace tavorin {
namespace {

Vec2 fromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// A circle that starts too close and approaches touches at once.
std::optional<Impact> sweepAgainstPoint(Vec2 offset, Vec2 heading, float reach, float radius) {
    // With offset (-5, 3), heading (1, 0) and radius 5, the closest approach is at 5, half the
    // chord is 4, the touch comes at 1 and the normal is (-0.8, 0.6).
    const float closestAt = -dot(offset, heading);
    const Vec2 closest = offset + heading * closestAt;
    const float halfChordSquared = radius * radius - dot(closest, closest);
    if (closestAt <= 0 || halfChordSquared <= 0)
        return std::nullopt;
    const float distance = std::max(0.0F, closestAt - std::sqrt(halfChordSquared));
    if (distance > reach)
        return std::nullopt;
    const Vec2 away = offset + heading * distance;
    return Impact{distance, away / length(away), true};
}

std::optional<Impact> sweepAgainstPolygon(const b2PolygonShape& polygon, Vec2 from, Vec2 heading, float reach,
                                          float radius) {
    // Faces reach a hair past their ends, so that nothing slips into the seam between two shapes.
    constexpr float kSeam = 0.001F;
    for (int index = 0; index < polygon.m_count; ++index) {
        const Vec2 normal = fromBox2d(polygon.m_normals[index]);
        const Vec2 start = fromBox2d(polygon.m_vertices[index]);
        const float approach = -dot(heading, normal);
        const float height = dot(from - start, normal);
        // Skips faces that the circle moves away from or along, whose line its centre is already
        // behind, or that lie out of reach. The last test multiplies by approach, so the division
        // comes only once approach is known to be positive.
        if (approach <= 0 || height < 0 || height - radius > reach * approach)
            continue;
        const float distance = std::max(0.0F, (height - radius) / approach);
        // Box2D winds polygons counter-clockwise, so this points from start to end.
        const Vec2 tangent{-normal.y, normal.x};
        const Vec2 end = fromBox2d(polygon.m_vertices[(index + 1) % polygon.m_count]);
        const float along = dot(from + heading * distance - start, tangent);
        if (along >= -kSeam && along <= dot(end - start, tangent) + kSeam)
            return Impact{distance, normal, false};
    }

    std::optional<Impact> first;
    for (int index = 0; index < polygon.m_count; ++index) {
        const auto impact =
            sweepAgainstPoint(from - fromBox2d(polygon.m_vertices[index]), heading, reach, radius);
        if (impact && (!first || impact->distance < first->distance))
            first = impact;
    }
    return first;
}

} // namespace

const b2Shape& Collider::Shape::geometry() const {
    return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, outline);
}

b2AABB Collider::Shape::bounds() const {
    b2AABB box;
    geometry().ComputeAABB(&box, transform(), 0);
    return box;
}

std::optional<Impact> Collider::Shape::sweep(Vec2 from, Vec2 heading, float reach, float radius) const {
    if (const auto* polygon = std::get_if<b2PolygonShape>(&outline))
        return sweepAgainstPolygon(*polygon, from - position, heading, reach, radius);
    return sweepAgainstPoint(from - position, heading, reach, radius + geometry().m_radius);
}

bool Collider::Shape::overlaps(Vec2 center, float radius) const {
    b2CircleShape circle;
    circle.m_radius = radius;
    return b2TestOverlap(&geometry(), 0, &circle, 0, transform(), b2Transform(toBox2d(center), b2Rot(0)));
}

} // namespace tavorin

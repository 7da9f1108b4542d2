/*
 * Builds the outline that a collider owns, as a Box2D polygon or circle, and enters the collider
 * in the physics while it is active.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>

namespace tavorin {

Collider::Collider(Kind kind, std::span<const Vec2> corners) : mShape(std::make_unique<Shape>()) {
    std::array<b2Vec2, b2_maxPolygonVertices> points{};
    // Corners beyond Box2D's limit are left out.
    const std::size_t count = std::min(corners.size(), points.size());
    std::transform(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(count), points.begin(),
                   toBox2d);
    mShape->kind = kind;
    mShape->outline.emplace<b2PolygonShape>().Set(points.data(), static_cast<int>(count));
}

// Lists the corners counter-clockwise from the lower left. The temporary array outlives the
// delegated constructor that reads it.
Collider::Collider(Kind kind, Rect box)
    : Collider(kind, std::array{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}) {}

Collider::Collider(Kind kind, float radius) : mShape(std::make_unique<Shape>()) {
    mShape->kind = kind;
    mShape->outline.emplace<b2CircleShape>().m_radius = radius;
}

// Defined here because destroying the unique_ptr needs the complete Shape.
Collider::~Collider() = default;

void Collider::onActivate() {
    physics().add(*this);
}

void Collider::onDeactivate() {
    physics().remove(*this);
}

} // namespace tavorin

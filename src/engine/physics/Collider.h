// The shapes that balls bounce off or pass through.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <span>

namespace tavorin {

/// A collider follows its node's world position, but neither its scale nor its rotation. It takes part
/// while it is enabled and its node is active.
class Collider final : public Component {
public:
    enum class Kind {
        /// Balls bounce off it; both nodes get onContact.
        Solid,
        /// Balls pass through it; both nodes get onTrigger.
        Trigger,
        /// Balls ignore it; its node gets onTrigger for each collider that is carried into it.
        Sensor,
    };

    /// A convex polygon of up to eight corners.
    Collider(Kind kind, std::span<const Vec2> corners);
    Collider(Kind kind, Rect box);
    Collider(Kind kind, float radius);
    ~Collider() override;

    struct Shape;

private:
    friend class Physics;

    void onActivate() override;
    void onDeactivate() override;

    std::unique_ptr<Shape> mShape;
};

} // namespace tavorin

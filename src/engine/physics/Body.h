// A ball in flight: a circle that keeps its speed and is mirrored by whatever it hits.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <array>

namespace tavorin {

class Collider;

/// Canvas units in one world unit, the unit of speeds.
constexpr float kWorldUnit = 128;

/// Bodies ignore each other. The body is wherever its node is, so moving the node moves it.
class Body final : public Component {
public:
    explicit Body(float circleRadius) : radius(circleRadius) {}

    /// Canvas units, whatever the node's scale.
    float radius;
    /// World units per second.
    Vec2 velocity;
    /// Degrees per second.
    float angularVelocity = 0;

private:
    friend class Physics;

    void onActivate() override;
    void onDeactivate() override;

    /// The triggers that the body is in; they do not fire again until it has left them.
    std::array<Ref<Collider>, 6> mInside;
    /// The latest step, for drawing between its ends.
    Vec2 mStepFrom;
    Vec2 mStepTo;
    std::size_t mIndex = 0;
};

} // namespace tavorin

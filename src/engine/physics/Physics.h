// The physics world. Balls are swept, not solved: each goes exactly to its next hit, is mirrored there,
// and goes on with the rest of the step.
#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <optional>

class b2DynamicTree;

namespace tavorin {

using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << static_cast<unsigned>(layer);
}

/// A body stops this far off a surface, so that rounding never leaves it inside.
constexpr float kSkin = 0.01F;

struct CastHit {
    Collider* collider = nullptr;
    /// Where the circle's centre stops; a body goes on from exactly here.
    Vec2 center;
    Vec2 normal;
    float distance = 0;
};

/// Lengths are canvas units. Handlers may move bodies, change their velocity or layer, add bodies and
/// destroy colliders, and the change holds for the rest of the step.
class Physics {
public:
    Physics();
    ~Physics();

    /// The first solid collider that a body of this radius would hit along a unit direction.
    std::optional<CastHit> circleCast(Vec2 origin, float radius, Vec2 heading, float reach, LayerMask layers);

    void step();
    /// Sets the bodies' draw offsets for a moment between the last two steps.
    void interpolate(float fraction);

private:
    friend class Body;
    friend class Collider;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Body& body);
    void remove(Body& body);

    void followNodes();
    void sense(Collider& sensor);
    void move(Body& body);
    std::optional<CastHit> firstHit(Vec2 origin, float radius, Vec2 heading, float reach, LayerMask layers,
                                    const Body* entering) const;
    static void forgetLeftTriggers(Body& body, Vec2 position);
    static void report(Node& node, Node& other, void (Component::*hook)(Node&));

    std::unique_ptr<b2DynamicTree> mTree;
    std::vector<Collider*> mColliders;
    /// Removed bodies leave a null until the next step begins.
    std::vector<Body*> mBodies;
    bool mCollidersMoved = false;
};

Physics& physics();

} // namespace tavorin

/*
 * Moves bodies through colliders in fixed steps and reports what they meet. A step first brings
 * the colliders to their nodes' positions and lets the sensors look for newcomers if something
 * moved, then sweeps each body along its path from hit to hit. Box2D supplies the tree that finds
 * nearby colliders; the motion and the mirroring are worked out here. Handlers run in the middle
 * of a step and may add, remove or disable things, so the loops use indices, copies and null
 * slots. Between steps, interpolate shifts the drawing of each body.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/motion/GameTime.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

#include <box2d/b2_collision.h>

#include <algorithm>

namespace tavorin {
namespace {

/// How far a body must be clear of a trigger to have left it.
constexpr float kTriggerMargin = 0.1F;
/// A body wedged in a sharp corner loses the rest of its step after this many hits.
constexpr int kMostHitsPerStep = 16;
constexpr std::size_t kReservedBodies = 1024;

// The tree compares boxes, which it keeps slightly enlarged, so visit must still test the real
// shapes. It must not add or remove colliders, as that would change the tree during the query.
template <class Visit>
void forEachNear(const b2DynamicTree& tree, const b2AABB& area, Visit visit) {
    struct Query {
        bool QueryCallback(int proxy) {
            auto& collider = *static_cast<Collider*>(tree.GetUserData(proxy));
            if (collider.enabled())
                visit(collider);
            // Returning false would end the query early.
            return true;
        }

        const b2DynamicTree& tree;
        Visit& visit;
    } query{tree, visit};
    tree.Query(&query, area);
}

} // namespace

void Body::onActivate() {
    // A body that is activated inside a trigger can therefore set it off again.
    mInside = {};
    // With equal ends the body is drawn without an offset until its first step.
    mStepFrom = mStepTo;
    physics().add(*this);
}

void Body::onDeactivate() {
    physics().remove(*this);
}

Physics::Physics() : mTree(std::make_unique<b2DynamicTree>()) {
    mBodies.reserve(kReservedBodies);
}

Physics::~Physics() = default;

void Physics::add(Collider& collider) {
    Collider::Shape& shape = *collider.mShape;
    shape.position = collider.node().worldPosition();
    shape.proxy = mTree->CreateProxy(shape.bounds(), &collider);
    shape.sensed.clear();
    mColliders.push_back(&collider);
    // Makes the next step run the sensors, even if no node moves.
    mCollidersMoved = true;
}

void Physics::remove(Collider& collider) {
    mTree->DestroyProxy(collider.mShape->proxy);
    std::erase(mColliders, &collider);
}

void Physics::add(Body& body) {
    body.mIndex = mBodies.size();
    mBodies.push_back(&body);
}

void Physics::remove(Body& body) {
    // Leaves a hole instead of erasing, because this may be called from a handler while step walks
    // the list, and other bodies rely on their mIndex. The next step closes the holes and
    // renumbers.
    mBodies[body.mIndex] = nullptr;
}

void Physics::followNodes() {
    for (Collider* collider : mColliders) {
        Collider::Shape& shape = *collider->mShape;
        const Vec2 position = collider->node().toWorld().origin;
        // Stores the new position and compares the old one, so colliders at rest cost no tree
        // update.
        if (std::exchange(shape.position, position) == position)
            continue;
        mTree->MoveProxy(shape.proxy, shape.bounds(), b2Vec2(0, 0));
        mCollidersMoved = true;
    }
}

void Physics::step() {
    followNodes();
    if (std::exchange(mCollidersMoved, false)) {
        // Collected first, since a handler may change mColliders while the sensors report.
        std::vector<Collider*> sensors;
        std::copy_if(mColliders.begin(), mColliders.end(), std::back_inserter(sensors),
                     [](const Collider* each) { return each->mShape->kind == Collider::Kind::Sensor; });
        for (Collider* sensor : sensors)
            sense(*sensor);
    }

    std::erase(mBodies, nullptr);
    const std::size_t count = mBodies.size();
    for (std::size_t index = 0; index < count; ++index)
        mBodies[index]->mIndex = index;
    // Bodies that a handler adds begin with the next step.
    for (std::size_t index = 0; index < count; ++index) {
        // A handler of an earlier body may have removed or disabled this one.
        if (mBodies[index] && mBodies[index]->enabled())
            move(*mBodies[index]);
    }
}

void Physics::sense(Collider& sensor) {
    Collider::Shape& area = *sensor.mShape;
    std::vector<Ref<Collider>> inside;
    forEachNear(*mTree, area.bounds(), [&](Collider& other) {
        const Collider::Shape& shape = *other.mShape;
        if (&other != &sensor &&
            b2TestOverlap(&area.geometry(), 0, &shape.geometry(), 0, area.transform(), shape.transform()))
            inside.emplace_back(other);
    });
    // Replaces the remembered set before reporting; the old one then shows which colliders are
    // new. One that leaves and comes back is reported again.
    const auto before = std::exchange(area.sensed, inside);
    for (const Ref<Collider>& other : inside) {
        // Tested before each report, because the previous handler may have switched either side
        // off.
        if (sensor.enabled() && other->node().activeInScene() &&
            std::count(before.begin(), before.end(), other) == 0)
            report(sensor.node(), other->node(), &Component::onTrigger);
    }
}

void Physics::move(Body& body) {
    Node& node = body.node();
    body.mStepFrom = node.worldPosition();
    if (body.angularVelocity != 0)
        node.setRotation(
            std::remainder(node.rotation() + body.angularVelocity * static_cast<float>(kFixedStep), 360.0F));

    auto timeLeft = static_cast<float>(kFixedStep);
    // Each pass covers the path to the next hit. A handler can end the loop by stopping the body
    // or deactivating its node.
    for (int hits = 0; hits < kMostHitsPerStep && body.velocity != Vec2{} && node.activeInScene(); ++hits) {
        // After a hit the position is read again, as a handler may have moved the node.
        const Vec2 position = hits == 0 ? body.mStepFrom : node.worldPosition();
        const Vec2 heading = body.velocity / length(body.velocity);
        // In canvas units per second: the velocity (3, 4) has length 5 and gives 640, or 12.8 in a
        // step of 0.02 seconds.
        const float speed = length(body.velocity) * kWorldUnit;
        // Comes before the cast, which ignores the triggers still listed in mInside.
        forgetLeftTriggers(body, position);
        const auto hit = firstHit(position, body.radius, heading, speed * timeLeft, kAllLayers, &body);
        node.setWorldPosition(hit ? hit->center : position + heading * (speed * timeLeft));
        if (!hit)
            break;
        // The rest of the step continues from the hit. At speed 640, a hit after 6.4 units uses
        // 0.01 of the 0.02 seconds.
        timeLeft -= hit->distance / speed;

        auto hook = &Component::onContact;
        if (hit->collider->mShape->kind == Collider::Kind::Solid) {
            // Mirrored before the handlers run, so they see the new velocity and may change it.
            body.velocity = reflect(body.velocity, hit->normal);
        } else {
            // Noting the trigger keeps the next pass from hitting it again on the spot. It takes
            // the first empty slot, or the last slot when the others are taken.
            hook = &Component::onTrigger;
            *std::find(body.mInside.begin(), body.mInside.end() - 1, nullptr) = hit->collider;
        }
        report(node, hit->collider->node(), hook);
        report(hit->collider->node(), node, hook);
    }
    body.mStepTo = node.worldPosition();
}

void Physics::forgetLeftTriggers(Body& body, Vec2 position) {
    for (Ref<Collider>& trigger : body.mInside) {
        // The margin keeps a body that grazes the border from leaving and entering again through
        // rounding.
        if (trigger && !trigger->mShape->overlaps(position, body.radius + kTriggerMargin))
            trigger = nullptr;
    }
}

std::optional<CastHit> Physics::circleCast(Vec2 origin, float radius, Vec2 heading, float reach,
                                           LayerMask layers) {
    // Nodes may have moved since the last step, so the tree is brought up to date first.
    followNodes();
    return firstHit(origin, radius, heading, reach, layers, nullptr);
}

// Triggers count only for a body, and only those that it is not in yet.
std::optional<CastHit> Physics::firstHit(Vec2 origin, float radius, Vec2 heading, float reach,
                                         LayerMask layers, const Body* entering) const {
    const b2Vec2 from = toBox2d(origin);
    const b2Vec2 to = toBox2d(origin + heading * reach);
    const b2Vec2 margin(radius, radius);

    Collider* nearest = nullptr;
    Impact first;
    // The box encloses the circle along its whole path, whichever way the heading points.
    forEachNear(*mTree, {b2Min(from, to) - margin, b2Max(from, to) + margin}, [&](Collider& collider) {
        const Collider::Shape& shape = *collider.mShape;
        if ((layers & layerBit(collider.node().layer)) == 0 || shape.kind == Collider::Kind::Sensor)
            return;
        if (shape.kind == Collider::Kind::Trigger &&
            (!entering || std::count(entering->mInside.begin(), entering->mInside.end(), &collider) > 0))
            return;
        const auto impact = shape.sweep(origin, heading, reach, radius);
        // The lowest rank wins; on a tie the collider found first stays.
        if (impact && (!nearest || impact->rank() < first.rank())) {
            nearest = &collider;
            first = *impact;
        }
    });
    if (!nearest)
        return std::nullopt;
    // Stops a circle slightly off a solid surface, along its normal. A trigger is passed through
    // and needs no gap. The reported distance leaves the gap out.
    const float clearance = nearest->mShape->kind == Collider::Kind::Solid ? kSkin : 0;
    return CastHit{nearest, origin + heading * first.distance + first.normal * clearance, first.normal,
                   first.distance};
}

// By index, because a handler may add components.
void Physics::report(Node& node, Node& other, void (Component::*hook)(Node&)) {
    // The size is read again each time round, so a component added by a handler gets the call too.
    for (std::size_t index = 0; index < node.components().size(); ++index)
        (*node.components()[index].*hook)(other);
}

void Physics::interpolate(float fraction) {
    for (Body* body : mBodies) {
        if (!body)
            continue;
        // A body that something else has moved since the step is drawn where it was put.
        // Otherwise, for a step from 0 to 10 and a fraction of 0.25, the offset is -7.5 and the
        // body appears at 2.5.
        const bool movedSince = body->node().worldPosition() != body->mStepTo;
        body->node().drawOffset = movedSince ? Vec2{} : (body->mStepFrom - body->mStepTo) * (1 - fraction);
    }
}

Physics& physics() {
    return engineState<Physics>();
}

} // namespace tavorin

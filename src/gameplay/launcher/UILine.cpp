/*
 * Predicts the ball's path with circle casts and lays it out on a chain of nested segments. Aim
 * traces the legs first, then shows one segment for each and leaves the rest hidden.
 */
#include "gameplay/launcher/UILine.h"

#include "core/LayerManager.h"
#include "engine/physics/Physics.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/launcher/DottedLine.h"

namespace tavorin {
namespace {

constexpr float kReach = 100 * kWorldUnit;
/// Past the edge of the field from anywhere in it.
constexpr float kBounceSegmentLength = 1500;
constexpr float kThinCastRadius = 5;

struct Leg {
    float angle;
    float length;
};

std::vector<Leg> tracePath(Vec2 origin, float angle, float radius, std::size_t casts) {
    std::vector<Leg> path;
    Vec2 heading = direction(angle);
    LayerMask layers = layerBit(LayerManager::LayerUI) | layerBit(LayerManager::LayerBrick);
    while (path.size() < casts) {
        const auto hit = physics().circleCast(origin, radius, heading, kReach, layers);
        if (!hit)
            break;
        path.push_back({angleOf(heading), hit->distance});
        // A leg that reaches the underwall is kept, but the path ends there.
        if (hit->collider->node().layer == LayerManager::LayerUnderwall)
            break;
        // The next cast starts from the circle's centre at the hit, as the ball itself turns there
        // and not at the contact point.
        origin = hit->center;
        heading = reflect(heading, hit->normal);
        // The underwall counts only after a first bounce, so the first cast passes through it.
        layers |= layerBit(LayerManager::LayerUnderwall);
    }
    return path;
}

} // namespace

void UILine::Init() {
    mCircleRadius = kThinCastRadius * UIControl::gUIControl->canvas->scale().x / kWorldUnit;
    Close();
}

void UILine::Aim(float angle, bool gloden) {
    const auto path = tracePath(node().worldPosition(), angle, mCircleRadius * kWorldUnit, gloden ? 3 : 2);
    Close();
    Leg previous{.angle = 90, .length = 0};
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Leg leg = path[index];
        Node& segment = *mLineLists.at(index);
        segment.setActive(true);
        segment.setPosition({0, previous.length});
        // Rotation is relative to the parent and starts from straight up: legs at 60 and 120
        // degrees give turns of -30 and 60.
        segment.setRotation(leg.angle - previous.angle);
        segment.setHeight(index == 0 || gloden ? leg.length : kBounceSegmentLength);
        segment.get<DottedLine>()->positions = {{0, 0}, {0, leg.length}};
        previous = leg;
    }
}

void UILine::Close() {
    for (const Ref<Node>& segment : mLineLists)
        segment->setActive(false);
}

} // namespace tavorin

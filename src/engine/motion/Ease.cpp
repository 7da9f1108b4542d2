/*
 * Bends a linear progress into a curve by a formula for each kind of ease. Both ends are answered
 * before a formula is chosen, and bounce works out its own pieces; nothing is remembered between
 * calls.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace tavorin {
namespace {

/// A fall and three hops, each a quarter as high as the one before.
float bounce(float progress) {
    constexpr float kFallsInAll = 2.75F;
    const float time = progress * kFallsInAll;
    // A parabola that is 1 at middle plus or minus halfLength and lowest between them: hop(1.5,
    // 0.5) is 1 at times 1 and 2 and 0.75 at 1.5.
    const auto hop = [time](float middle, float halfLength) {
        return 1 - halfLength * halfLength + (time - middle) * (time - middle);
    };
    if (time < 1)
        return hop(0, 1);
    if (time < 2)
        return hop(1.5F, 0.5F);
    return time < 2.5F ? hop(2.25F, 0.25F) : hop(2.625F, 0.125F);
}

} // namespace

float eased(Ease ease, float progress) {
    // Clamps the input and makes the ends exact; the OutExpo formula alone would reach just 1 - 1
    // / 1024 at the end.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    constexpr float kOvershoot = 1.70158F;
    const float rest = 1 - progress;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return progress * progress;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InSine:
        return 1 - std::cos(progress * std::numbers::pi_v<float> / 2);
    case Ease::InOutSine:
        return (1 - std::cos(progress * std::numbers::pi_v<float>)) / 2;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * progress);
    case Ease::OutBack:
        return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
    case Ease::OutBounce:
        return bounce(progress);
    }
    return progress;
}

} // namespace tavorin

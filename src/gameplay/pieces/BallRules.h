// How balls fly. Speeds are world units per second and angles are degrees.
#pragma once

namespace tavorin {

constexpr int kBallSpeed = 12;
/// Fixed steps from one launch of a volley to the next.
constexpr int kStepsBetweenBalls = 3;
/// A wall sends no ball off flatter than this, so that every volley ends.
constexpr float kLeastVerticalSpeed = 0.8F;
/// The two halves of a split ball turn this far, one to each side.
constexpr float kSplitAngle = 60;
constexpr int kWidestShuffle = 60;

} // namespace tavorin

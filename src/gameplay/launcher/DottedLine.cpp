/*
 * Stamps evenly spaced dots along a polyline and shifts them with game time, so that they seem to
 * flow from its start.
 */
#include "gameplay/launcher/DottedLine.h"

#include "engine/draw/Painter.h"
#include "engine/motion/GameTime.h"

namespace tavorin {
namespace {

constexpr Vec2 kDotSize{9, 9};
constexpr float kSpacing = 26;
constexpr double kTravelSpeed = 48;

} // namespace

void DottedLine::draw(Painter& painter) {
    // Distance of the first dot, wrapped at one spacing: after 1 s it is 48 mod 26 = 22.
    auto next = static_cast<float>(std::fmod(gameTime().now() * kTravelSpeed, kSpacing));
    float start = 0;
    for (std::size_t index = 1; index < positions.size(); ++index) {
        const Vec2 from = positions[index - 1];
        const float stretch = length(positions[index] - from);
        // next carries on over corners, which keeps the spacing even there. A stretch of zero
        // length never enters the loop, so nothing is divided by zero.
        for (; next < std::min(start + stretch, fadeLength); next += kSpacing) {
            painter.stamp(mDot, kDotSize, mix(from, positions[index], (next - start) / stretch),
                          color.withAlpha(color.a * (1 - next / fadeLength)));
        }
        start += stretch;
    }
}

} // namespace tavorin

/*
 * Draws a burst by working out every particle afresh from a stored seed and the time since the
 * start. Playing only records those two, and drawing replays the same random sequence each frame,
 * so a particle keeps its traits without being stored.
 */
#include "engine/draw/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/draw/Painter.h"
#include "engine/motion/GameTime.h"

#include <algorithm>
#include <random>

namespace tavorin {
namespace {

/// The last part of its life, over which a particle fades.
constexpr float kFade = 0.35F;

/// Apart from the game's own source, so that effects never change how a game goes.
struct Seeds {
    // Default seeding, so the sequence of seeds is the same in each run.
    std::mt19937 next;
};

} // namespace

void ParticleSystem::play() {
    mStart = gameTime().now();
    mSeed = static_cast<std::uint32_t>(engineState<Seeds>().next());
}

bool ParticleSystem::playing() const {
    return mStart && gameTime().now() - *mStart < mBurst.emission + mBurst.lifetime.max;
}

void ParticleSystem::onActivate() {
    if (autoPlay)
        play();
}

void ParticleSystem::draw(Painter& painter) {
    if (!playing())
        return;
    std::minstd_rand dice(mSeed);
    const auto pick = [&dice](Burst::Range range) {
        return mix(range.min, range.max,
                   static_cast<float>(dice()) / static_cast<float>(std::minstd_rand::max()));
    };
    const auto elapsed = static_cast<float>(gameTime().now() - *mStart);

    for (int index = 0; index < mBurst.count; ++index) {
        // Every particle takes all its picks, in this order, before it may be skipped. Leaving
        // early or reordering would shift the numbers of those after it and make them jump between
        // frames.
        const float age = elapsed - pick({0, mBurst.emission});
        const float life = age / pick(mBurst.lifetime);
        const Vec2 birthplace = mBurst.area * Vec2{pick({-0.5F, 0.5F}), pick({-0.5F, 0.5F})};
        const Vec2 heading = direction(pick(mBurst.angle));
        const float speed = pick(mBurst.speed);
        const float scale = pick(mBurst.scale);
        const float spin = pick(mBurst.spin);
        if (life < 0 || life >= 1)
            continue;

        // Speed decaying at the drag rate, summed over the age; the distance levels off at speed /
        // drag.
        const float travel = mBurst.drag > 0 ? (1 - std::exp(-mBurst.drag * age)) / mBurst.drag : age;
        const Vec2 position =
            birthplace + heading * (speed * travel) - Vec2{0, mBurst.gravity * age * age / 2};
        const Color tint = mBurst.palette.empty() ? color : mBurst.palette[index % mBurst.palette.size()];
        // Full until 0.65 of its life, then fading evenly: at 0.825 half is left.
        painter.stamp(mBurst.sprite, mBurst.size, position,
                      tint.withAlpha(tint.a * std::min(1.0F, (1 - life) / kFade)),
                      scale * mix(1.0F, mBurst.endScale, life), spin * (age + 1));
    }
}

} // namespace tavorin

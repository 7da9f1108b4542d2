// Ready-made balls and hit effects, so that play creates none until more than ever are in use at once.
#pragma once

#include "engine/scene/Singleton.h"

#include <deque>

namespace tavorin {

class NewBall;

/// The root of a pooled effect.
class HitEffect final : public Component {
public:
    static constexpr const char* kBrickBreak = "ef_hit_blockbreak";
    static constexpr const char* kAddBall = "ef_hit_addballbreak";
    static constexpr const char* kAddCoin = "ef_hit_addcoinbreak";

    /// Sets off every particle system in it at a world position, and goes out of sight with the parent.
    void Play(Node& parent, Vec2 position);
};

/// What is in a list is idle and inactive.
class WidgetPool final : public Singleton<WidgetPool> {
public:
    using Effects = std::deque<Ref<HitEffect>>;

    void Init();

    NewBall& PopBall();
    /// May be asked twice.
    void RecycleBall(NewBall& ball);

    /// These come back by themselves.
    HitEffect& PopBrickBreakEffect() { return PopEffect(brickBreakEffects, HitEffect::kBrickBreak); }
    HitEffect& PopAddBallBreakEffect() { return PopEffect(addBallBreakEffects, HitEffect::kAddBall); }
    HitEffect& PopAddCoinBreakEffect() { return PopEffect(addCoinBreakEffects, HitEffect::kAddCoin); }

    std::deque<Ref<NewBall>> balls;
    Effects brickBreakEffects;
    Effects addBallBreakEffects;
    Effects addCoinBreakEffects;

private:
    HitEffect& CreateEffect(const char* name);
    HitEffect& PopEffect(Effects& idle, const char* name);
    void InactiveAllObj();
};

void buildBrickBreakEffect(HitEffect& effect);
void buildAddBallBreakEffect(HitEffect& effect);
void buildAddCoinBreakEffect(HitEffect& effect);

} // namespace tavorin

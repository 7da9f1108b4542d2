/*
 * Creates the short-lived effects from their templates and destroys them when their time is up.
 * ScreenEffect starts its countdown in ShowAt and TimedEffect in PlayEffect, so an effect that is
 * created but not shown has no timer to remove it.
 */
#include "gameplay/effects/Effects.h"

#include "engine/scene/Templates.h"

namespace tavorin {
namespace {

template <class Effect>
Effect& create(Node& parent, Vec2 scale = {1, 1}) {
    auto& effect = instantiate<Effect>(parent);
    effect.node().setScale(scale);
    return effect;
}

} // namespace

void ScreenEffect::ShowAt(Vec2 position) {
    node().setWorldPosition(position);
    run(DoWaitFor(kLifetime, [this] { node().destroy(); }));
}

UIEFBomb& UIEFBomb::Creat(Node& parent) {
    return create<UIEFBomb>(parent, {0, 0});
}

UIEFRowLaser& UIEFRowLaser::Creat(Node& parent) {
    // Full length but no thickness, until the beam's animation opens ScaleY.
    return create<UIEFRowLaser>(parent, {1, 0});
}

UIEFColumnLaser& UIEFColumnLaser::Creat(Node& parent) {
    return create<UIEFColumnLaser>(parent, {0, 1});
}

void TimedEffect::PlayEffect(Callback finishCallback) {
    // Added behind the caller's callback, so that one runs while the effect still exists.
    finishCallback += [this] { node().destroy(); };
    run(DoWaitFor(totalTime, std::move(finishCallback)));
}

EffectAddBall& EffectAddBall::Creat(Node& parent) {
    return create<EffectAddBall>(parent);
}

EffectCutRow& EffectCutRow::Creat(Node& parent) {
    return create<EffectCutRow>(parent);
}

EffectCutValue& EffectCutValue::Creat(Node& parent) {
    return create<EffectCutValue>(parent);
}

} // namespace tavorin

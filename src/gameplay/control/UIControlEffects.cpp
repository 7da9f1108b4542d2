/*
 * Starts the effects of hits and chains at a position on the field. Break effects are borrowed
 * from WidgetPool and played under the current game's mPropParent, while fly texts, blasts and
 * laser beams are created anew on the canvas. Nothing has to be handed back here: the pool takes
 * its effects back on a timer, and blasts and beams destroy themselves.
 */
#include "core/views/UIFlyText.h"
#include "engine/draw/ParticleSystem.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/effects/Effects.h"
#include "gameplay/effects/WidgetPool.h"
#include "gameplay/game/GameScreen.h"

namespace tavorin {

void UIControl::ShowBrickBreakEffect(Vec2 position, Color color) {
    HitEffect& effect = WidgetPool::Instance().PopBrickBreakEffect();
    // A pooled effect still has the colour of its last brick, so the tint is set on each loan,
    // before Play starts the particles.
    for (ParticleSystem* particles : effect.node().getAll<ParticleSystem>())
        particles->color = color;
    effect.Play(*CurrentGame().mPropParent, position);
}

void UIControl::ShowAddBallBreakEffect(Vec2 position) {
    WidgetPool::Instance().PopAddBallBreakEffect().Play(*CurrentGame().mPropParent, position);
}

void UIControl::ShowAddCoinBreakEffect(Vec2 position) {
    WidgetPool::Instance().PopAddCoinBreakEffect().Play(*CurrentGame().mPropParent, position);
}

void UIControl::ShowFlyText(Vec2 position, const std::string& text) {
    UIFlyText::Create(*canvas).ShowFlyText(position, text);
}

void UIControl::ShowBomb(Vec2 position) {
    UIEFBomb::Creat(*canvas).ShowBombAnimtion(position);
}

void UIControl::ShowRowLaserEffect(Vec2 position) {
    UIEFRowLaser::Creat(*canvas).ShowRowLaserAnimtion(position);
}

void UIControl::ShowColumnEffect(Vec2 position) {
    UIEFColumnLaser::Creat(*canvas).ShowColumnLaserAnimtion(position);
}

void UIControl::ShowCrossLaserEffert(Vec2 position) {
    ShowRowLaserEffect(position);
    ShowColumnEffect(position);
}

} // namespace tavorin

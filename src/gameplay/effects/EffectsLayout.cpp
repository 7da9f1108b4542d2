/*
 * Builds the contents of the effects from particle systems, pictures and tween animations. The
 * helpers particles, swell, sparks and buildBeam make the parts, and the build functions combine
 * them. Pooled hit effects are left waiting for HitEffect::Play, which starts them on each loan.
 * The others set autoPlay, since neither ShowAt nor PlayEffect starts anything. An effect with a
 * totalTime gets the same length as its picture or beam, so its finish callback comes as that
 * ends.
 */
#include "core/theme/Animations.h"
#include "core/theme/Pieces.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/services/Resources.h"
#include "gameplay/Field.h"
#include "gameplay/effects/Beam.h"
#include "gameplay/effects/Effects.h"
#include "gameplay/effects/WidgetPool.h"

namespace tavorin {
namespace {

constexpr Color kFire = Color::rgb(0xFF9F43);
constexpr float kChainBeamTime = 0.45F;
constexpr float kPropEffectTime = 0.5F;

// An empty picture name leaves the sprite of the burst as the caller gave it.
ParticleSystem& particles(Node& parent, std::string_view picture, Color color, Burst burst) {
    if (!picture.empty())
        burst.sprite = resources().sprite("Textures/" + std::string(picture));
    auto& system = parent.addChild("Particles").add<ParticleSystem>(std::move(burst));
    system.color = color;
    return system;
}

/// One picture that stays where it is and grows as it fades.
ParticleSystem& swell(Node& parent, std::string_view picture, Color color, float size, float time) {
    return particles(parent, picture, color,
                     {.size{size, size},
                      .count = 1,
                      .lifetime{time, time},
                      .speed{},
                      .scale{0.4F, 0.4F},
                      .spin{},
                      .endScale = 2.5F});
}

ParticleSystem& sparks(Node& parent, Color color, int count, float speed) {
    // Speeds spread from half the given value up to all of it: 900 gives 450 to 900.
    return particles(parent, "Shapes/disc", color,
                     {.size{11, 11}, .count = count, .speed{speed / 2, speed}, .drag = 5});
}

void buildPickUpEffect(HitEffect& effect, ItemType type) {
    Node& root = effect.node();
    swell(root, "Shapes/ring", theme::itemColor(type), 90, 0.25F);
    sparks(root, theme::itemColor(type), 10, 360);
    // One picture with a fixed angle and speed, so it takes the same path every time. A type other
    // than AddCoin gets the ball.
    particles(root, type == ItemType::AddCoin ? "Art/coin" : "Items/add-ball", kWhite,
              {.size{44, 44},
               .count = 1,
               .lifetime{0.7F, 0.7F},
               .angle{90, 90},
               .speed{260, 260},
               .scale{1, 1},
               .spin{},
               .endScale = 0.8F,
               .drag = 3});
}

} // namespace

// Stacks three bands, from the faint full width to a thin white core. The animation scales the
// node itself, so the bands open and close together. It is returned unstarted: the caller plays it
// or sets autoPlay.
TweenAnimation& buildBeam(Node& node, Axis axis, Color color, float length, float thickness, float duration) {
    const auto band = [&](Color tint, float share) {
        const float width = thickness * share;
        theme::panel(node, tint, theme::kRound,
                     axis == Axis::Row ? at::size(length, width) : at::size(width, length));
    };
    band(color.withAlpha(0.25F), 1);
    band(color.withAlpha(0.75F), 0.5F);
    band(kWhite, 0.18F);
    const Property across = axis == Axis::Row ? Property::ScaleY : Property::ScaleX;
    // It starts part open, so that it shows even while ball after ball restarts it.
    return node.add<TweenAnimation>(
        duration, std::vector<TweenAnimation::Track>{{node, across, 0.6F, 1, Ease::OutQuad, 0, 0.2F},
                                                     {node, across, 1, 0, Ease::InQuad, 0.2F, 1}});
}

void buildBrickBreakEffect(HitEffect& effect) {
    // ShowBrickBreakEffect replaces both whites with the brick's colour. The longest life below,
    // 0.8, is well under the pool's loan of 4, so the pieces are gone before the effect is handed
    // back.
    swell(effect.node(), "Shapes/glow", kWhite, 150, 0.2F);
    particles(effect.node(), "Bricks/square", kWhite,
              {.size{19, 19},
               .count = 12,
               .area{46, 46},
               .lifetime{0.45F, 0.8F},
               .speed{90, 330},
               .scale{0.45F, 1},
               .gravity = 900,
               .drag = 2});
}

void buildAddBallBreakEffect(HitEffect& effect) {
    buildPickUpEffect(effect, ItemType::AddBall);
}

void buildAddCoinBreakEffect(HitEffect& effect) {
    buildPickUpEffect(effect, ItemType::AddCoin);
}

void buildBombEffect(UIEFBomb& effect) {
    Node& root = effect.node();
    // Sizes count in cells: the ring spans 3.4 of them, the outer glow 1.6 * 3.4 = 5.44.
    constexpr float kBlast = 3.4F * kCellSize;
    theme::glow(root, kFire, at::size(1.6F * kBlast, 1.6F * kBlast));
    theme::glow(root, kWhite, at::size(kBlast, kBlast));
    theme::picture(root, "Shapes/ring", at::size(kBlast, kBlast), theme::kGold);
    sparks(root, theme::kGold, 22, 900).autoPlay = true;
    // The fade sets in while the blast still grows and is over before kLifetime ends, so nothing
    // visible vanishes when the node is destroyed.
    theme::animate(root, ScreenEffect::kLifetime,
                   {{root, Property::Scale, 0, 1, Ease::OutCubic, 0, 0.35F},
                    {root, Property::Alpha, 1, 0, Ease::OutQuad, 0.15F, 0.75F}})
        .autoPlay = true;
}

void buildRowLaserEffect(UIEFRowLaser& effect) {
    buildBeam(effect.node(), Axis::Row, theme::kGold, field::kBounds.size().x, kCellSize, kChainBeamTime)
        .autoPlay = true;
}

void buildColumnLaserEffect(UIEFColumnLaser& effect) {
    Node& root = effect.node();
    buildBeam(root, Axis::Column, theme::kGold, field::kBounds.size().y, kCellSize, kChainBeamTime).autoPlay =
        true;
    // ShowColumnLaserAnimtion puts the node at y 0, so the bands are shifted inside it to the
    // field's centre; a shift of the node itself would be overwritten. This has to follow
    // buildBeam, which adds the bands.
    for (const auto& band : root.children())
        band->setY(field::kBounds.center().y);
}

void buildAddBallEffect(EffectAddBall& effect) {
    effect.totalTime = kPropEffectTime;
    swell(effect.node(), "Icons/extra-balls", theme::kGo, 260, kPropEffectTime).autoPlay = true;
}

void buildCutRowEffect(EffectCutRow& effect) {
    effect.totalTime = kPropEffectTime;
    buildBeam(effect.node(), Axis::Row, theme::kGo, field::kBounds.size().x, kCellSize, kPropEffectTime)
        .autoPlay = true;
}

void buildCutValueEffect(EffectCutValue& effect) {
    effect.totalTime = kPropEffectTime;
    swell(effect.node(), "Icons/halve", theme::kInk, 260, kPropEffectTime).autoPlay = true;
}

} // namespace tavorin

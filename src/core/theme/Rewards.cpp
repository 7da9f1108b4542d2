/*
 * Assembles the reward effects from pictures, tweens and a particle burst. The looping or
 * self-starting ones are set to autoPlay, so callers only place them and switch nodes on and off.
 * prizeStage() combines the sunburst and the sparkles, and popOpen() animates the parts that
 * giftBox() returns, starting from the same rest heights that the box was built with.
 */
#include "core/theme/Rewards.h"

#include "core/theme/Animations.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/services/Resources.h"

namespace tavorin::theme {
namespace {

struct Sparkle {
    Vec2 anchor;
    float size;
    float period;
};

// Anchors are fractions of the node's size, close to its edges. The periods all differ, so the
// sparkles do not twinkle in step.
constexpr std::array<Sparkle, 5> kSparkles{{
    {{0.08F, 0.74F}, 34, 1.7F},
    {{0.88F, 0.86F}, 26, 1.3F},
    {{0.96F, 0.42F}, 38, 2.1F},
    {{0.03F, 0.3F}, 22, 1.1F},
    {{0.26F, 0.95F}, 18, 1.5F},
}};

// Heights over the bottom of the gift box. giftBox() places the parts by them and popOpen() starts
// from them, so the parts do not jump when the animation begins.
constexpr float kLidRest = 186;
constexpr float kHeapRest = 70;

} // namespace

Node& sunburst(Node& parent, Color light, const Place& place) {
    Node& root = parent.addChild("Sunburst", place);
    Node& rays = picture(root, "Gifts/rays", at::fill(), light.withAlpha(0.34F)).node();
    glow(root, light.withAlpha(0.35F), at::fill());
    // A full linear turn ends at the angle where it began, so the endless repeat shows no seam.
    auto& turn = animate(rays, 24, {{rays, Property::Rotation, 0, -360, Ease::Linear}});
    turn.passes = TweenAnimation::kForever;
    turn.autoPlay = true;
    return root;
}

void sparkles(Node& around) {
    for (const auto& [anchor, size, period] : kSparkles) {
        const Place place = at::anchor(anchor, {}, {size, size});
        sway(picture(around, "Gifts/sparkle", place, kGold.lighter(0.55F)).node(), Property::Scale, 0.3F, 1,
             period);
    }
}

Node& coinFountain(Node& parent, const Place& place) {
    Node& root = parent.addChild("CoinFountain", place);
    // The angles spread 24 to either side of 90, so the spray is even around the vertical. The
    // fastest coin turns back after at most 940 / 1700, about 0.55, well within the shortest life
    // of 1, so each coin is seen to fall.
    root.add<ParticleSystem>(Burst{.sprite = resources().sprite("Textures/Art/coin"),
                                   .size{52, 52},
                                   .count = 26,
                                   .area{80, 10},
                                   .emission = 0.6F,
                                   .lifetime{1, 1.3F},
                                   .angle{66, 114},
                                   .speed{560, 940},
                                   .endScale = 0.5F,
                                   .gravity = 1700})
        .autoPlay = true;
    return root;
}

Text& coinAmount(Node& parent, const Place& place) {
    Node& line = row(parent, 18, place);
    // The coin and the text follow the height of the place: at 100 units the coin is 80 wide and
    // the text size is 88. The text starts empty for the caller to fill.
    const float side = line.size().y * 0.8F;
    coin(line, at::size(side, side));
    return word(line, "", kHero.sized(side * 1.1F));
}

Node& prizeStage(Node& card) {
    Node& stage = card.addChild("Stage", at::size(340, 240));
    // Larger than the 340 by 240 stage on purpose, so the rays spill past it.
    sunburst(stage, kGold, at::size(380, 380));
    sparkles(stage);
    return stage;
}

Node& usedCover(Node& offer) {
    // The negative margins reach 1 unit past the offer on three sides and 8 below it, which also
    // hides the 7-unit lower edge of a key from blankButton().
    Node& used = cover(offer, at::fill(-1, -1, -1, -8));
    panel(used, kNight, kButtonCorner, at::fill());
    icon(used, "check", at::size(50, 50), kGo);
    used.setActive(false);
    return used;
}

GiftBox giftBox(Node& parent, Vec2 base) {
    Node& root = parent.addChild("GiftBox", at::center(base.x, base.y, kGiftBoxSize).withPivot({0.5F, 0}));
    // The order of adding is the order of drawing: the heap goes first so that the box hides it,
    // and the lid goes last. The heap spans 21 to 119 units above the base, inside the box's 0 to
    // 140; the lid spans 126 to 246, up to the height in kGiftBoxSize.
    Node& heap = picture(root, "Gifts/heap", at::bottom(0, kHeapRest, {176, 98})).node();
    picture(root, "Gifts/box", at::bottom(0, 70, {200, 140}));
    return {root, picture(root, "Gifts/lid", at::bottom(0, kLidRest, {220, 120})).node(), heap};
}

void popOpen(const GiftBox& box) {
    // The squash ends at 0.16, just where the stretch back and the lid's flight begin; the coins
    // follow at 0.24. The heap's middle rises from 70 to 162, so its top clears the box's rim at
    // 140 while its lower part stays behind the box.
    animate(box.root, 0.7F,
            {{box.root, Property::ScaleY, 1, 0.84F, Ease::OutQuad, 0, 0.16F},
             {box.root, Property::ScaleY, 0.84F, 1, Ease::OutBack, 0.16F, 0.5F},
             {box.lid, Property::Y, kLidRest, kLidRest + 72, Ease::OutBack, 0.16F, 0.7F},
             {box.lid, Property::X, 0, 62, Ease::OutCubic, 0.16F, 0.8F},
             {box.lid, Property::Rotation, 0, -26, Ease::OutBack, 0.16F, 0.9F},
             {box.heap, Property::Y, kHeapRest, kHeapRest + 92, Ease::OutBack, 0.24F, 0.8F}})
        .autoPlay = true;
}

} // namespace tavorin::theme

/*
 * Builds the launcher's nodes and hands them to the Shooter that drives them. The gun and the
 * resting ball are siblings on one rail, so a position copied from one to the other means the same
 * place. The aim line hangs from the gun and moves with it.
 */
#include "core/theme/Animations.h"
#include "core/theme/Pieces.h"
#include "engine/physics/Body.h"
#include "engine/services/Resources.h"
#include "gameplay/Field.h"
#include "gameplay/launcher/DottedLine.h"
#include "gameplay/launcher/Shooter.h"
#include "gameplay/launcher/UILine.h"

namespace tavorin {
namespace {

constexpr float kBallSize = 2 * field::kBallRadius;
constexpr float kCountGap = 24;
constexpr Vec2 kCountSize{96, 34};
constexpr int kLineSegments = 3;
constexpr float kBounceFadeLength = 700;

/// Keeps the count on the left of the resting ball, except near the left wall.
class CountPlacer final : public Behaviour {
    // Runs in the late update, so it sees where the ball has been moved to in this frame.
    void onLateUpdate() override {
        const float offset = kCountGap / 2 + kCountSize.x / 2;
        // The offset is 12 + 48 = 60, so the label's far edge lies 60 + 48 = 108 left of the ball.
        // When that passes the left wall, the label moves to the right side.
        const bool cramped = node().parent()->position().x - offset - kCountSize.x / 2 < -field::kHalfWidth;
        node().setX(cramped ? offset : -offset);
    }
};

DottedLine& dots(Node& node) {
    auto& line = node.add<DottedLine>(resources().sprite("Textures/Shapes/disc"));
    line.color = theme::kInk;
    return line;
}

// Each segment becomes the child of the one before, which lets UILine::Aim place it by the length
// of the previous leg and turn it by the change in angle alone.
UILine& aimLine(Node& gun) {
    auto& line = gun.addChild("AimLine").add<UILine>();
    // The field radius is divided by kWorldUnit because mCircleRadius is in world units, and
    // UILine multiplies it back for the cast.
    line.mCircleRadius = field::kBallRadius / kWorldUnit;
    // Anchored at their starts, so that a segment's length does not move the next.
    const Place fromStart{.anchorMin{0.5F, 0}, .anchorMax{0.5F, 0}, .pivot{0.5F, 0}};
    Node* parent = &line.node();
    for (int index = 0; index < kLineSegments; ++index) {
        Node& segment = *line.mLineLists.emplace_back(parent->addChild("Segment", fromStart));
        DottedLine& trail = dots(segment);
        // The segments after the first show the path after a bounce: they are fainter, fade with
        // distance, and begin with a ring that marks where the ball's centre will be.
        if (index > 0) {
            trail.color.a = 0.75F;
            trail.fadeLength = kBounceFadeLength;
            theme::picture(segment, "Shapes/ring", at::bottom(0, 0, {kBallSize + 2, kBallSize + 2}),
                           theme::kInk);
        }
        parent = &segment;
    }
    // Segments start hidden, so GetActiveSelf reports no aim until Aim finds a path.
    line.Close();
    return line;
}

TweenAnimation& speedUpSign(Node& parent) {
    Node& sign = theme::row(parent, 6, at::center(field::kHalfWidth - 62, field::kCeiling - 33, {100, 40}));
    theme::icon(sign, "fast", at::size(36, 36), theme::kGold);
    theme::word(sign, "x2", theme::kValue.sized(26).colored(theme::kGold));
    return theme::popIn(sign);
}

} // namespace

void buildShooter(Shooter& shooter) {
    Node& root = shooter.node();
    // Shooter reads only the height of these two nodes, and a finger outside them hides the aim
    // line.
    shooter.topMovePosition = root.addChild("BandTop", at::center(0, field::kCeiling));
    shooter.bottomMovePosition = root.addChild("BandBottom", at::center(0, field::kFloor));
    shooter.mSpeedUp = speedUpSign(root);
    shooter.mLineRenderer = dots(root.addChild("Path"));

    Node& rail = root.addChild("Rail", at::center(0, field::kLauncherY));
    shooter.mGun = rail.addChild("Gun");
    shooter.mLine = aimLine(*shooter.mGun);

    Node& ball = rail.addChild("RestingBall", at::size(kBallSize, kBallSize));
    shooter.mBall = ball;
    theme::glow(ball, kWhite.withAlpha(0.45F), at::fill(-22));
    shooter.mBallFace = ball.addChild("Face", at::fill()).add<Image>();
    shooter.mDoubleLife =
        theme::picture(ball, "Shapes/ring", at::fill(-8), theme::itemColor(ItemType::Shield)).node();
    theme::sway(*shooter.mDoubleLife, Property::Scale, 0.9F, 1.1F, 0.9F);
    shooter.mBallsNumText = theme::label(ball, "", theme::kValue.sized(25), at::center(0, 9, kCountSize));
    // The count is a child of the resting ball, so the placer's parent position is the ball's own.
    shooter.mBallsNumText->node().add<CountPlacer>();
}

} // namespace tavorin

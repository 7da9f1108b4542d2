/*
 * Builds the node trees behind the ball, brick and item templates: colliders, pictures and
 * animations. Each build function also fills the references that the piece's class works with
 * later, such as mFace or mRowLaserAnimation. The layers set here for bricks and items, and by
 * NewBall when a ball is initialised, let contact code tell the pieces apart.
 */
#include "core/LayerManager.h"
#include "core/theme/Animations.h"
#include "core/theme/Pieces.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "gameplay/Field.h"
#include "gameplay/effects/Beam.h"
#include "gameplay/pieces/Items.h"
#include "gameplay/pieces/NewBall.h"
#include "gameplay/pieces/NewBrick.h"

namespace tavorin {
namespace {

constexpr float kHitTime = 0.16F;
constexpr float kBeamTime = 0.22F;
constexpr float kBeamThickness = 26;

/// A collider fills its whole cell, whatever the picture, so that balls meet no gaps between bricks.
std::vector<Vec2> outlineOf(BrickType type) {
    // Corners are measured from the middle of the cell, with y upwards, and run counter-clockwise
    // in every list below. A new outline should keep to that.
    constexpr float kFar = kCellSize / 2;
    // Makes the octagon almost regular: a straight side is 0.84 of kFar long, and a slanted one,
    // 0.58 of kFar each way, comes to about 0.82.
    constexpr float kNear = kFar * 0.42F;
    switch (type) {
    // The triangles are named after the corner that holds the right angle. This one fills the
    // lower left and leaves the upper right half open.
    case BrickType::LowerLeft:
        return {{-kFar, -kFar}, {kFar, -kFar}, {-kFar, kFar}};
    case BrickType::UpperLeft:
        return {{-kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}};
    case BrickType::UpperRight:
        return {{kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}};
    case BrickType::LowerRight:
        return {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}};
    case BrickType::Diamond:
        return {{0, -kFar}, {kFar, 0}, {0, kFar}, {-kFar, 0}};
    case BrickType::Octagon:
        return {{-kNear, -kFar}, {kNear, -kFar}, {kFar, -kNear}, {kFar, kNear},
                {kNear, kFar},   {-kNear, kFar}, {-kFar, kNear}, {-kFar, -kNear}};
    // Whatever has no outline of its own, the bomb and laser bricks included, is a full square.
    default:
        return {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}};
    }
}

void buildBrick(NewBrick& brick, BrickType type) {
    Node& root = brick.node();
    root.layer = LayerManager::LayerBrick;
    brick.mCollider = root.add<Collider>(Collider::Kind::Solid, outlineOf(type));

    const theme::BrickLook look = theme::brick(root, type);
    brick.mFace = look.face;
    brick.mRankText = look.number;
    brick.mBrickColors = theme::kBrickColors;
    // One flash track serves both animations, and mScaleAnim adds a dip of the face to it. Both
    // end with the flash invisible and the face at full size, so a finished hit leaves no trace.
    const TweenAnimation::Track flash{look.flash, Property::Alpha, 0.7F, 0};
    brick.mScaleAnim = theme::animate(root, kHitTime, {flash, {look.face.node(), Property::Scale, 0.88F, 1}});
    brick.mColorAnim = theme::animate(root, kHitTime, {flash});
}

void buildItem(Item& item, ItemType type) {
    Node& root = item.node();
    root.layer = LayerManager::LayerProperty;
    // A trigger reports the ball without deflecting it, which is why balls pass through items but
    // bounce off the solid bricks.
    root.add<Collider>(Collider::Kind::Trigger, field::kItemRadius);
    theme::popIn(theme::item(root, type).node()).autoPlay = true;
}

/// Long enough to cross the field from any cell; the field clips the rest.
TweenAnimation& laserBeam(Laser& laser, Axis axis) {
    return buildBeam(laser.node().addChild("Beam"), axis, theme::kDanger, 2 * field::kBounds.size().y,
                     kBeamThickness, kBeamTime);
}

} // namespace

void buildBall(NewBall& ball) {
    // The node's size and the body's radius both come from kBallRadius, so the picture and the
    // collision shape stay in step.
    constexpr float kDiameter = 2 * field::kBallRadius;
    Node& root = ball.node();
    root.setSize({kDiameter, kDiameter});
    ball.mFace = root.add<Image>();
    ball.mRigibody = root.add<Body>(field::kBallRadius);
    // Holds the ring's node, not its image, since NewBall shows and hides the shield by switching
    // the node on and off.
    ball.mDoubleLife =
        theme::picture(root, "Shapes/ring", at::fill(-6), theme::itemColor(ItemType::Shield)).node();
}

void addBricks(Templates& table) {
    // Relies on Octagon being the last type and on the values running from 0 without gaps. A type
    // added after it gets no template until this bound moves.
    for (int number = 0; number <= static_cast<int>(BrickType::Octagon); ++number) {
        const auto type = static_cast<BrickType>(number);
        // The type is captured by value, because the builder may run after the loop has ended.
        table.add<NewBrick>(NewBrick::TemplateName(type),
                            [type](NewBrick& brick) { buildBrick(brick, type); });
    }
}

void buildAddBall(NewAddBall& item) {
    buildItem(item, ItemType::AddBall);
}

void buildAddCoin(NewAddCoin& item) {
    buildItem(item, ItemType::AddCoin);
}

void buildDoubleLife(NewDoubleLife& item) {
    buildItem(item, ItemType::Shield);
}

void buildFaker(NewFaker& item) {
    buildItem(item, ItemType::Split);
}

void buildShuffle(NewShuffle& item) {
    buildItem(item, ItemType::Shuffle);
}

void buildRowLaser(NewRowlaser& item) {
    item.mRowLaserAnimation = laserBeam(item, Axis::Row);
    buildItem(item, ItemType::RowLaser);
}

void buildColumnLaser(NewColumnLaser& item) {
    item.mColumnLaserAnimation = laserBeam(item, Axis::Column);
    buildItem(item, ItemType::ColumnLaser);
}

void buildCrossLaser(NewCrossLaser& item) {
    // Both beams are children with the same name, so code must tell them apart by these
    // references, not by node name.
    item.mRowLaserAnimation = laserBeam(item, Axis::Row);
    item.mColumnLaserAnimation = laserBeam(item, Axis::Column);
    buildItem(item, ItemType::CrossLaser);
}

} // namespace tavorin

/*
 * Carries a ball through its flight: an Init method stores the velocity and the landing callback,
 * Shoot hands the velocity to the body, and CheckDead bounces the ball or reports its landing. The
 * body's own velocity moves the ball, while mVelocity holds what the next Shoot will use, so
 * Freeze copies the first into the second. FallDown ends a flight through CheckDead, GiveUp
 * without a report.
 */
#include "gameplay/pieces/NewBall.h"

#include "core/LayerManager.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Body.h"
#include "engine/scene/Templates.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/GameScreen.h"
#include "gameplay/launcher/Shooter.h"
#include "gameplay/pieces/BallRules.h"

namespace tavorin {
namespace {

constexpr float kSplitScale = 0.8F;
constexpr float kSpin = 360;
constexpr float kFallTime = 0.3F;
constexpr float kUnspinTime = 0.3F;

} // namespace

Vec2 ballVelocity(float degrees) {
    return direction(degrees) * static_cast<float>(UIControl::gUIControl->mBallSpeed);
}

NewBall& NewBall::Creat() {
    return instantiate<NewBall>(scene().root());
}

void NewBall::InitForNormal(Node& parent, float scale, Vec2 velocity, Landing cb) {
    // The parent is set first, because the zero position below is relative to it and puts the ball
    // on the launch point.
    node().setParent(parent);
    node().setScale(scale);
    node().setPosition({});
    node().layer = LayerManager::LayerBall;
    isDoubleLife = isFaker = isRecycled = isFallingDown = mFrozen = false;
    mRank = 1;
    mVelocity = velocity;
    mDeadCallback = std::move(cb);
    mFace->sprite = UIControl::gUIControl->CurrentSkin();
    mDoubleLife->setActive(false);
}

void NewBall::InitForFaker(Node& parent, float /*scale*/, Vec2 velocity, Landing cb) {
    InitForNormal(parent, kSplitScale, velocity, std::move(cb));
    // InitForNormal clears both flags, so they can only be set after it.
    isDoubleLife = isFaker = true;
}

void NewBall::Shoot() {
    setActive(true);
    mFrozen = false;
    mRigibody->velocity = mVelocity;
    mRigibody->angularVelocity = isRecycled ? 0 : kSpin;
}

void NewBall::Freeze() {
    // Only the first of several calls saves the velocity. A second would store the zero that Halt
    // left, and Shoot would have nothing to restore.
    if (!std::exchange(mFrozen, true))
        mVelocity = mRigibody->velocity;
    Halt();
}

void NewBall::Halt() {
    mRigibody->velocity = {};
    mRigibody->angularVelocity = 0;
}

float NewBall::LauncherHeight() const {
    return node().parent()->worldPosition().y;
}

void NewBall::onContact(Node& other) {
    if (other.layer != LayerManager::LayerUI)
        return;
    Vec2& velocity = mRigibody->velocity;
    // A ball at rest stays at rest. One that flies exactly level, with velocity.y at 0, is sent
    // downwards.
    if (velocity != Vec2{} && std::abs(velocity.y) < kLeastVerticalSpeed)
        velocity.y = velocity.y > 0 ? kLeastVerticalSpeed : -kLeastVerticalSpeed;
}

void NewBall::CheckDead() {
    if (mRank < 1 || isRecycled)
        return;
    node().setWorldPosition({node().worldPosition().x, LauncherHeight()});
    mDoubleLife->setActive(false);
    // With one shield mRank is 2: the first arrival leaves 1 and turns the ball upwards, the
    // second leaves 0 and lands it.
    if (--mRank > 0) {
        mRigibody->velocity.y = std::abs(mRigibody->velocity.y);
        return;
    }
    Halt();
    tween(node(), {Property::Rotation, 0, kUnspinTime});
    if (mDeadCallback) {
        mDeadCallback(*this);
        isRecycled = true;
    }
}

void NewBall::FallDown() {
    if (isRecycled || isFallingDown)
        return;
    isFallingDown = true;
    node().layer = LayerManager::LayerFallingBall;
    // Drops the extra lives, so that CheckDead lands the ball when the tween ends instead of
    // bouncing it.
    mRank = 1;
    mVelocity = mRigibody->velocity = {};
    tween(node(),
          {.property = Property::WorldY, .to = LauncherHeight(), .duration = kFallTime, .onComplete = [this] {
               CheckDead();
           }});
}

void NewBall::GiveUp() {
    mVelocity = {};
    mDeadCallback = nullptr;
    Halt();
    killTweens(node());
}

void NewBall::DoubleLife() {
    isDoubleLife = true;
    ++mRank;
    mDoubleLife->setActive(true);
}

void NewBall::CreateFaker() {
    isFaker = true;
    node().setScale(kSplitScale);
    UIControl::gUIControl->CurrentGame().GetShooter().CreateFakerBall(*this);
}

void NewBall::Shuffle() {
    const auto turn = static_cast<float>(randomRange(-kWidestShuffle, kWidestShuffle));
    // Only the angle carries over from the current flight; the speed is taken from mBallSpeed
    // again.
    mRigibody->velocity = ballVelocity(angleOf(mRigibody->velocity) + turn);
}

} // namespace tavorin

/*
 * Turns a drag into an aim and a volley, and brings the balls back to one point before the board
 * moves on. A ball passes from mBalls to mShootedBalls when DoShootBalls releases it, and leaves
 * that list in Gather once its slide is over. The first to land also waits in mRecycleBalls and
 * marks the gathering point. When the first two lists are empty, the resting ball slides there and
 * EndVolley asks for the next row. Pausing, recalling and speeding up all work on these same lists
 * and on the scale of game time.
 */
#include "gameplay/launcher/Shooter.h"

#include "engine/input/Input.h"
#include "engine/motion/GameTime.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/physics/Body.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/Field.h"
#include "gameplay/board/Board.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/effects/WidgetPool.h"
#include "gameplay/game/UIGameLevel.h"
#include "gameplay/launcher/DottedLine.h"
#include "gameplay/launcher/UILine.h"
#include "gameplay/pieces/BallRules.h"
#include "gameplay/pieces/NewBall.h"
#include "gameplay/sound/Speaker.h"

namespace tavorin {
namespace {

/// Pointing between these two cancels the aim.
constexpr float kCancelFrom = 240;
constexpr float kCancelTo = 300;
constexpr int kSecondsToSpeedUp = 8;
constexpr float kFastTimeScale = 2;
constexpr float kSlideTime = 0.5F;

void slideTo(Node& node, const Node& target, std::function<void()> onArrival) {
    tween(node, {.property = Property::WorldX,
                 .to = target.worldPosition().x,
                 .duration = kSlideTime,
                 .onComplete = std::move(onArrival)});
}

} // namespace

// fmod keeps the sign, so negative angles are first lifted by a full turn: -30 becomes 330, which
// is past 300 and gives the lowest aim. 270 lies between the limits and cancels, while 240 itself
// is still clamped.
std::optional<float> clampAim(float degrees) {
    const float angle = std::fmod(degrees, 360.0F) + (std::fmod(degrees, 360.0F) < 0 ? 360.0F : 0);
    if (angle >= kCancelTo)
        return field::kLowestAim;
    if (angle > kCancelFrom)
        return std::nullopt;
    return std::clamp(angle, field::kLowestAim, field::kHighestAim);
}

void Shooter::onWake() {
    ShowRestingBall(false);
}

void Shooter::ShowRestingBall(bool shown) {
    mBall->setActive(shown);
    mBallsNumText->setActive(shown);
    mDoubleLife->setActive(false);
}

void Shooter::StarNewGame() {
    mBallFace->sprite = UIControl::gUIControl->CurrentSkin();
    ResetAim();
    UpdateState(0);
    mPause = false;
    CloseSpeedUp();
    // The gun and the resting ball start from the same spot, as EndVolley leaves them after each
    // volley.
    mBall->setPosition({});
    mGun->setPosition({});
    ShowRestingBall(true);
}

void Shooter::DestroyAllBalls() {
    mShootBallsCoroutine.stop();
    CloseSpeedUp();
    // A slide that is still running would otherwise arrive later and call EndVolley, which reads
    // the front of mRecycleBalls after it has been cleared here.
    killTweens(*mBall);
    const auto dismiss = [](auto& balls) {
        for (const Ref<NewBall>& ball : balls) {
            ball->GiveUp();
            WidgetPool::Instance().RecycleBall(*ball);
        }
        balls.clear();
    };
    dismiss(mBalls);
    dismiss(mShootedBalls);
    dismiss(mRecycleBalls);
    ResetAim();
    ShowRestingBall(false);
}

bool Shooter::IsVolleyUnderWay() const {
    return !mBalls.empty() || !mShootedBalls.empty() || !mRecycleBalls.empty();
}

// Between games there is no resting ball.
bool Shooter::IsBusy() const {
    return !mBall->active() || IsVolleyUnderWay() || mPause || mScreen->GetPauseState() ||
           mScreen->GetBoardMoving() || mScreen->mGameOver;
}

bool UIShooterLevel::IsBusy() const {
    return Shooter::IsBusy() || UIControl::gUIControl->uiGameLevel->GetBoardFinishGame();
}

// A release fires only if an aim was taken and the line is still showing, so closing the line is
// what cancels a shot.
void Shooter::onUpdate() {
    const Touch& touch = input().touch();
    if (!IsBusy()) {
        if (touch.pressed)
            isClickToPoint = touch.target == mTouchSurface;
        if (isClickToPoint && (touch.held || touch.released))
            FollowFinger(touch.position);
        if (touch.released && mReady && mLine->GetActiveSelf())
            Shoot(AimedAngle());
    }
    // Comes after Shoot, which still needs the drag points, and runs while busy too, so no aim
    // outlives its touch.
    if (touch.released)
        ResetAim();
}

void Shooter::FollowFinger(Vec2 position) {
    endDragPosition = position;
    if (position.y <= bottomMovePosition->worldPosition().y ||
        position.y >= topMovePosition->worldPosition().y) {
        mLine->Close();
        return;
    }
    // The aim runs from the gun to the finger, not from where the press began.
    beginDragPosition = mGun->worldPosition();
    mReady = true;
    ReadyToShoot(AimedAngle());
}

void Shooter::ResetAim() {
    ClearLine();
    mLine->Close();
    beginDragPosition = endDragPosition = {};
    mReady = isClickToPoint = false;
}

void Shooter::ReadyToShoot(float angle) {
    if (const auto aim = clampAim(angle))
        mLine->Aim(*aim, false);
    else
        mLine->Close();
}

Vec2 Shooter::GetBalllVelocity(float angle) {
    return ballVelocity(clampAim(angle).value_or(angle));
}

void Shooter::Shoot(float angle) {
    Speaker::Instance().PlayShoot();
    mDoubleLife->setActive(false);
    mScreen->CloseDragGuide();

    const Vec2 velocity = GetBalllVelocity(angle);
    // With 10 balls and the extra ones added, the volley has 10 + 50 = 60.
    for (int left = mScreen->mCurrentBallsNum + (mScreen->isAddedBalls ? kExtraBalls : 0); left > 0; --left) {
        NewBall& ball = WidgetPool::Instance().PopBall();
        ball.InitForNormal(*mGun, 1, velocity, [this](NewBall& landed) { GoNextFloor(landed); });
        if (mScreen->isDoubleLife)
            ball.DoubleLife();
        ball.setActive(false);
        mBalls.emplace_back(ball);
    }
    // With room for every ball to split.
    mShootedBalls.reserve(2 * mBalls.size());
    mRecycleBalls.reserve(1);

    ShootBalls();
    mSpeedUpCoroutine = run(CountDownTimeToShowSoeedUp(kSecondsToSpeedUp));
    mScreen->SetToolsBarVisiBle(false);
}

// The old routine stops first, so two of them never release balls from the same queue.
void Shooter::ShootBalls() {
    mShootBallsCoroutine.stop();
    mShootBallsCoroutine = run(DoShootBalls());
}

Routine Shooter::DoShootBalls() {
    co_await fixedStep();
    while (!mBalls.empty()) {
        // Waiting on fixed steps ties the gap between balls to the physics and not to the frame
        // rate.
        for (int step = 0; step < kStepsBetweenBalls; ++step)
            co_await fixedStep();
        // The balls left in mBalls stay queued, and ContinueGame starts a new routine for them.
        if (mPause)
            co_return;
        // The ball enters the flying list before it leaves the queue, so the volley never looks
        // empty in between.
        mShootedBalls.emplace_back(mBalls.front())->Shoot();
        mBalls.pop_front();
        ShowCount(mBalls.size());
    }
}

void Shooter::ShowCount(std::size_t count) {
    mBallsNumText->setText(count > 0 ? "x" + std::to_string(count) : "");
}

void Shooter::UpdateState(int addball) {
    mBallsNumText->setText("x" + std::to_string(mScreen->mCurrentBallsNum + addball));
}

// Splits a ball in two: one flying at 90 degrees goes on at 150 and its twin leaves at 30. The
// angle is read before the velocity is overwritten, as both halves need it. The twin joins
// mShootedBalls, so the volley waits for it as well.
void Shooter::CreateFakerBall(NewBall& ball) {
    const float angle = angleOf(ball.mRigibody->velocity);
    ball.mRigibody->velocity = ballVelocity(angle + kSplitAngle);

    NewBall& twin = WidgetPool::Instance().PopBall();
    twin.InitForFaker(*mGun, 1, ballVelocity(angle - kSplitAngle),
                      [this](NewBall& landed) { GoNextFloor(landed); });
    twin.node().setWorldPosition(ball.node().worldPosition());
    twin.Shoot();
    mShootedBalls.emplace_back(twin);
}

// A ball that is not in flight is ignored. The first to land becomes the target, slides to its own
// position and so reaches Gather like the others. Each ball stays in mShootedBalls during its
// slide, which keeps the volley open until it arrives.
void Shooter::GoNextFloor(NewBall& ball) {
    if (std::find(mShootedBalls.begin(), mShootedBalls.end(), &ball) == mShootedBalls.end())
        return;
    if (mRecycleBalls.empty())
        mRecycleBalls.emplace_back(ball);
    slideTo(ball.node(), mRecycleBalls.front()->node(), [this, &ball] { Gather(ball); });
}

void Shooter::Gather(NewBall& ball) {
    std::erase(mShootedBalls, &ball);
    // The first ball stays out of the pool because the resting ball still has to slide to it.
    if (mRecycleBalls.front() != &ball)
        WidgetPool::Instance().RecycleBall(ball);
    // Balls that still wait for release count too, so an early gap in the flight does not end the
    // volley.
    if (mShootedBalls.empty() && mBalls.empty())
        MoveToGatheringPoint();
}

void Shooter::MoveToGatheringPoint() {
    CloseSpeedUp();
    slideTo(*mBall, mRecycleBalls.front()->node(), [this] { EndVolley(); });
}

// The count is refreshed from mCurrentBallsNum, which add-ball items may have raised during the
// flight.
void Shooter::EndVolley() {
    WidgetPool::Instance().RecycleBall(*mRecycleBalls.front());
    mRecycleBalls.clear();
    UpdateState(0);
    // The gun is the parent of the balls in flight, so it moves only when none are left.
    mGun->setPosition(mBall->position());
    mScreen->GetBoard().NextFloor();
    mScreen->SetToolsBarVisiBle(true);
}

// Waiting balls go straight back to the pool, and those in flight are told to fall and end the
// volley through their landing.
void Shooter::FallDown() {
    // Also covers the resting ball's last slide, which must not be started twice.
    if (mBalls.empty() && mShootedBalls.empty())
        return;
    gameTime().scale = 1;
    mShootBallsCoroutine.stop();
    mSpeedUpCoroutine.stop();
    for (const Ref<NewBall>& ball : std::exchange(mBalls, {}))
        WidgetPool::Instance().RecycleBall(*ball);
    ShowCount(0);
    for (const Ref<NewBall>& ball : mShootedBalls)
        ball->FallDown();
    if (!mShootedBalls.empty())
        return;

    // No landing is to come, so the volley ends here; one that never began costs no row.
    if (!mRecycleBalls.empty()) {
        MoveToGatheringPoint();
    } else {
        UpdateState(0);
        mScreen->SetToolsBarVisiBle(true);
    }
}

// isClickSpeedUp is left alone, so ContinueGame can restore the faster pace.
void Shooter::PauseGame() {
    mPause = true;
    gameTime().scale = 1;
    for (const Ref<NewBall>& ball : mShootedBalls)
        ball->Freeze();
}

void Shooter::ContinueGame() {
    // Without a pause to end, the balls in flight must not be launched again.
    if (!std::exchange(mPause, false))
        return;
    SpeedUpContinue();
    for (const Ref<NewBall>& ball : mShootedBalls)
        ball->Shoot();
    ShootBalls();
}

Routine Shooter::CountDownTimeToShowSoeedUp(int time) {
    for (; time > 0; --time) {
        co_await seconds(1);
        while (mPause)
            co_await nextFrame();
        // The volley ended during the wait, so there is nothing left to speed up.
        if (mShootedBalls.empty() && mBalls.empty())
            co_return;
    }
    ShowSpeedUp();
}

void Shooter::ShowSpeedUp() {
    if (isClickSpeedUp)
        return;
    mSpeedUp->restart();
    SpeedUp();
}

void Shooter::SpeedUp() {
    isClickSpeedUp = true;
    SpeedUpContinue();
}

void Shooter::SpeedUpContinue() const {
    gameTime().scale = isClickSpeedUp ? kFastTimeScale : 1;
}

void Shooter::CloseSpeedUp() {
    gameTime().scale = 1;
    // A countdown left running could speed up the next volley.
    mSpeedUpCoroutine.stop();
    isClickSpeedUp = false;
    mSpeedUp->playBackwards();
}

void Shooter::DrawLine(std::vector<Vec2> positions) {
    // The trail draws in its own node's space, so the points are converted here.
    for (Vec2& position : positions)
        position = mLineRenderer->node().toLocal(position);
    mLineRenderer->positions = std::move(positions);
}

float Shooter::CalculateLength(Vec2 position) const {
    return length(position - mGun->worldPosition()) * scene().scaler().pixelsPerUnit();
}

} // namespace tavorin

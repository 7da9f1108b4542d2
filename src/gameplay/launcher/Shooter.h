// The launcher: it follows the finger, fires a volley, gathers the balls and asks for the next row.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

#include <deque>
#include <optional>

namespace tavorin {

class DottedLine;
class GameScreen;
class Image;
class NewBall;
class Text;
class UILine;

/// The angle, held to the usable range; nothing for one that points down, which cancels the aim.
std::optional<float> clampAim(float degrees);

/// Angles are degrees from the right.
class Shooter : public Behaviour {
public:
    static constexpr int kExtraBalls = 50;

    void StarNewGame();
    /// Returns every ball to the pool and cancels whatever the launcher had under way.
    void DestroyAllBalls();
    /// While busy, the launcher takes no aim.
    virtual bool IsBusy() const;
    /// From the shot until the board is asked for the next row.
    bool IsVolleyUnderWay() const;

    void ReadyToShoot(float angle);
    void Shoot(float angle);
    /// Starts over releasing the balls that still wait.
    void ShootBalls();
    /// Takes in a ball that has landed.
    void GoNextFloor(NewBall& ball);
    void CreateFakerBall(NewBall& ball);
    /// Recalls the volley.
    void FallDown();

    void PauseGame();
    void ContinueGame();
    void ShowSpeedUp();
    void CloseSpeedUp();
    void SpeedUp();

    /// Shows the size of the next volley with that many balls more.
    void UpdateState(int addball);
    void DrawLine(std::vector<Vec2> positions);
    void ClearLine() { DrawLine({}); }
    /// Pixels from the launch point.
    float CalculateLength(Vec2 position) const;

    Ref<GameScreen> mScreen;
    /// Only a press on this node begins an aim, so whatever lies over it keeps its own touches.
    Ref<Node> mTouchSurface;
    /// The launch point, and the parent of the balls in flight.
    Ref<Node> mGun;
    /// The ball shown at rest.
    Ref<Node> mBall;
    Ref<Image> mBallFace;
    Ref<Text> mBallsNumText;
    Ref<UILine> mLine;
    Ref<DottedLine> mLineRenderer;
    Ref<Node> mDoubleLife;
    Ref<TweenAnimation> mSpeedUp;
    /// The edges of the band in which a finger aims.
    Ref<Node> topMovePosition;
    Ref<Node> bottomMovePosition;

    /// Waiting for their turn.
    std::deque<Ref<NewBall>> mBalls;
    /// In flight, or sliding to the gathering point.
    std::vector<Ref<NewBall>> mShootedBalls;
    /// The first ball to land, if one has.
    std::vector<Ref<NewBall>> mRecycleBalls;

private:
    void onWake() override;
    void onUpdate() override;

    void FollowFinger(Vec2 position);
    float AimedAngle() const { return angleOf(endDragPosition - beginDragPosition); }
    void ResetAim();
    static Vec2 GetBalllVelocity(float angle);
    Routine DoShootBalls();
    Routine CountDownTimeToShowSoeedUp(int time);
    void SpeedUpContinue() const;
    void Gather(NewBall& ball);
    void MoveToGatheringPoint();
    void EndVolley();
    void ShowCount(std::size_t count);
    void ShowRestingBall(bool shown);

    bool mPause = false;
    /// An aim has been taken since the press.
    bool mReady = false;
    /// The press began on the field while the launcher was free.
    bool isClickToPoint = false;
    bool isClickSpeedUp = false;
    Vec2 beginDragPosition;
    Vec2 endDragPosition;
    RoutineHandle mShootBallsCoroutine;
    RoutineHandle mSpeedUpCoroutine;
};

class UIShooterLevel final : public Shooter {
public:
    bool IsBusy() const override;
};

class UIShooterEndless final : public Shooter {};

void buildShooter(Shooter& shooter);

} // namespace tavorin

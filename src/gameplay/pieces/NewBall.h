// One ball of a volley, from its launch until it reports its landing.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class Body;
class Image;

class NewBall final : public Component {
public:
    using Landing = std::function<void(NewBall&)>;

    static NewBall& Creat();

    /// The parent is the launch point, at whose height the ball lands.
    void InitForNormal(Node& parent, float scale, Vec2 velocity, Landing cb);
    /// A split ball is always small, and takes neither a shield nor a further split.
    void InitForFaker(Node& parent, float scale, Vec2 velocity, Landing cb);

    /// Launches the ball, or lets a frozen one go on.
    void Shoot();
    void Freeze();
    void FallDown();
    /// At the bottom of the field: bounces off the shield, or lands.
    void CheckDead();
    /// Ends whatever the ball was doing, without a landing.
    void GiveUp();

    void DoubleLife();
    void CreateFaker();
    void Shuffle();
    void SpeedUp() { mVelocity = mVelocity * 2; }

    Ref<Body> mRigibody;
    Ref<Image> mFace;
    Ref<Node> mDoubleLife;

    /// Has or had a shield, or may not take one.
    bool isDoubleLife = false;
    /// Has been split, or came of a split.
    bool isFaker = false;
    bool isRecycled = false;
    bool isFallingDown = false;
    /// Lives left.
    int mRank = 1;
    /// What Shoot gives the body.
    Vec2 mVelocity;

private:
    void onContact(Node& other) override;
    void Halt();
    float LauncherHeight() const;

    Landing mDeadCallback;
    bool mFrozen = false;
};

/// The velocity of a ball that flies at this angle.
Vec2 ballVelocity(float degrees);

void buildBall(NewBall& ball);

} // namespace tavorin

/*
 * Checks how balls move, bounce and set off triggers, and how they are drawn between fixed steps.
 * The helpers place colliders and balls by their centres under the scene root, and game.wait() or
 * game.frames() then runs the steps. Listener passes collider events to a signal, so a test can
 * count them or act on the scene from inside a step.
 */
#include "engine/physics/Physics.h"

#include "engine/draw/Renderer.h"
#include "engine/motion/GameTime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

constexpr float kRadius = 11;
constexpr float kSpeed = 12;

struct Listener final : Component {
    void onContact(Node& other) override { touched(other); }
    void onTrigger(Node& other) override { touched(other); }

    Signal<Node&> touched;
};

// The outline's type picks the shape: these tests pass a Rect, an array of three corners for a
// triangle, or a single float for a small round collider.
template <class Outline>
Node& addCollider(Collider::Kind kind, Vec2 position, Outline outline) {
    Node& node = scene().root().addChild("Collider", at::center(position.x, position.y));
    node.add<Collider>(kind, outline);
    return node;
}

Node& addBlock(Vec2 position, Vec2 size = {65, 65}) {
    return addCollider(Collider::Kind::Solid, position, Rect::around({}, size));
}

// Angles run counter-clockwise from the right with y pointing up: 0 moves right and 90 straight
// up.
Body& addBall(Vec2 position, float degrees) {
    auto& body = scene().root().addChild("Ball", at::center(position.x, position.y)).add<Body>(kRadius);
    body.velocity = direction(degrees) * kSpeed;
    return body;
}

/// The middle of what the frame draws, in pixels.
Vec2 drawnCentre(Renderer& renderer) {
    const platform::DrawList& frame = renderer.build();
    Vec2 sum;
    for (const platform::Vertex& vertex : frame.vertices)
        sum += Vec2{vertex.x, vertex.y};
    // A frame that draws nothing is divided by 1 instead of 0.
    return sum / static_cast<float>(std::max<std::size_t>(frame.vertices.size(), 1));
}

TEST(Physics, ABallIsDrawnBetweenItsLastTwoStepsSoThatItMovesEvenlyOnA60HzScreen) {
    TestEngine game;
    platform::NullDisplay display;
    Renderer renderer(display);
    Body& ball = addBall({-300, 0}, 0);
    ball.node().setSize({2 * kRadius, 2 * kRadius});
    ball.node().add<Image>(Sprite{}, kWhite, Image::Mode::Stretch);
    ASSERT_EQ(scene().scaler().pixelsPerUnit(), 1);

    // Steps of 0.02 s alone would move it 0, 1 or 2 steps' length in a frame.
    const auto perFrame = static_cast<float>(kSpeed * kWorldUnit * game.frameTime);
    // From its first step on.
    game.frames(2);
    float last = drawnCentre(renderer).x;
    for (int frame = 0; frame < 20; ++frame) {
        game.frames();
        const float now = drawnCentre(renderer).x;
        EXPECT_NEAR(now - last, perFrame, 1.01) << frame;
        last = now;
    }

    // Moved by hand since the step, it is drawn where it was put.
    ball.node().setWorldPosition({100, 50});
    // Pixels count from a corner with y downwards, so half the screen is taken off and a height of
    // 50 reads as -50.
    const Vec2 drawn = drawnCentre(renderer) - scene().scaler().screenSize() / 2;
    EXPECT_EQ(drawn.x, 100);
    EXPECT_EQ(drawn.y, -50);
}

TEST(Physics, ARowOfBlocksReflectsLikeOneFlatWallEvenAtItsSeams) {
    TestEngine game;
    // The undersides lie at y = kRadius, so a ball touches the row when its centre reaches y = 0,
    // the height its target is on.
    for (int column = -40; column <= 40; ++column)
        addBlock({static_cast<float>(column) * 65, 32.5F + kRadius});
    std::vector<std::pair<Body*, Vec2>> balls;
    for (int degrees = 6; degrees <= 174; degrees += 3) {
        // 32.5 is the seam between two blocks 65 wide; the next two targets lie just beside it, 30
        // is near it, and 0 is the middle of a block.
        for (const float target : {32.5F, 32.499F, 32.51F, 30.0F, 0.0F}) {
            Body& ball = addBall(Vec2{target, 0} - direction(static_cast<float>(degrees)) * 100,
                                 static_cast<float>(degrees));
            balls.emplace_back(&ball, ball.velocity * Vec2{1, -1});
        }
    }
    game.wait(0.3);
    for (const auto& [ball, mirrored] : balls)
        EXPECT_EQ(ball->velocity, mirrored);
}

TEST(Physics, BallsKeepTheirSpeedAndStayOutOfSolidsAmongSharpCorners) {
    TestEngine game;
    for (const float side : {-1.0F, 1.0F}) {
        addBlock({side * 250, 0}, {100, 600});
        addBlock({0, side * 250}, {600, 100});
        // Mirroring x by side also reverses the order in which the corners run, so triangles of
        // both windings are tested.
        addCollider(Collider::Kind::Solid, {side * 200, 0},
                    std::array{Vec2{0, 65}, Vec2{-side * 65, 65}, Vec2{0, 0}});
        addCollider(Collider::Kind::Solid, {side * 200, 0},
                    std::array{Vec2{0, 0}, Vec2{-side * 65, 0}, Vec2{-side * 65, -65}});
    }
    addBlock({0, 100});
    std::vector<Body*> balls;
    for (int degrees = 0; degrees < 360; degrees += 5)
        balls.push_back(&addBall({}, static_cast<float>(degrees)));
    for (int frame = 0; frame < 1200; ++frame) {
        game.frames();
        for (const Body* ball : balls) {
            const Vec2 at = ball->node().worldPosition();
            // The walls' inner faces are 200 from the middle, so a centre may go 200 - 11 = 189
            // out, or 378 across; the 0.1 is tolerance.
            ASSERT_TRUE(Rect::around({}, {378.1F, 378.1F}).contains(at));
            // The square reaches 7.5 beyond the block on each side. Its corners are about 10.6
            // from the block's corners, less than the radius of 11, so no ball that keeps out of
            // the block can have its centre in here.
            ASSERT_FALSE(Rect::around({0, 100}, {80, 80}).contains(at));
        }
    }
    for (const Body* ball : balls)
        EXPECT_NEAR(length(ball->velocity), kSpeed, 0.01);
}

TEST(Physics, ABlockDestroyedByOneBallIsGoneForTheNextInTheSameStep) {
    TestEngine game;
    Node& block = addBlock({0, 100});
    // The node's removal is deferred, so physics must skip a block already marked for destruction.
    // Both balls share start and direction: the first bounces, and the second must fly on within
    // the same step.
    block.add<Listener>().touched = [&block](Node&) { block.destroy(); };
    const Body& first = addBall({}, 90);
    const Body& second = addBall({}, 90);
    game.wait(0.2);
    EXPECT_LT(first.velocity.y, 0);
    EXPECT_GT(second.velocity.y, 0);
}

TEST(Physics, AThinTriggerFiresOncePerVisitAlthoughItsHandlerMovesTheBall) {
    TestEngine game;
    addBlock({0, 300});
    Node& trigger = addCollider(Collider::Kind::Trigger, {0, 107}, 1.0F);
    int entries = 0;
    trigger.add<Listener>().touched = [&](Node& ball) {
        ++entries;
        // The handler puts the ball in the middle of the trigger, where it still overlaps; this
        // must not count as a new visit. The second entry comes when the ball returns from the
        // block above.
        ball.setWorldPosition(trigger.worldPosition());
    };
    addBall({}, 90);
    game.wait(0.15);
    EXPECT_EQ(entries, 1);
    game.wait(0.5);
    EXPECT_EQ(entries, 2);
}

TEST(Physics, ASensorReportsWhatIsCarriedInOnceAndNotWhatJumpsOverIt) {
    TestEngine game;
    int entries = 0;
    addCollider(Collider::Kind::Sensor, {}, Rect::around({}, {500, 50})).add<Listener>().touched =
        [&](Node&) { ++entries; };
    Node& block = addBlock({0, -300});
    // The sensor covers y from -25 to 25. Going from -300 to 300 jumps over it; at 50 the block
    // reaches down to 17.5 and enters; at 40 it is still inside, so nothing new is reported.
    for (const auto& [y, expected] : {std::pair{300.0F, 0}, {50.0F, 1}, {40.0F, 1}}) {
        block.setY(y);
        game.wait(0.1);
        EXPECT_EQ(entries, expected) << y;
    }
}

} // namespace
} // namespace tavorin::test

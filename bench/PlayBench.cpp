// The cost of play, measured on the real game. Within one run:
//
//   BallStep/350        is at least 8 times faster than RigidBodyStep/350, and allocates nothing
//   BallStep/1400       costs at most 4.5 times BallStep/350
//   PlayScreenDraw/350  takes at most 12 draw calls
//   EndlessRowAdvance   fits in one 60 Hz frame, its saves included
#include "Allocations.h"
#include "core/stores/DataUser.h"
#include "engine/draw/Renderer.h"
#include "engine/motion/GameTime.h"
#include "engine/physics/Body.h"
#include "gameplay/Field.h"
#include "gameplay/pieces/NewBall.h"
#include "gameplay/pieces/NewBrick.h"
#include "support/Play.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace tavorin::bench {
namespace {

// Used as the bricks' value, the balls' mRank and the bound given to waitUntil, so that none of
// them runs out. It still fits an int.
constexpr int kInexhaustible = 999'999'999;
constexpr int kWarmUpSteps = 250;

/// A volley that never ends, spread among 55 bricks that never break. Each frame is one fixed step.
class EndlessVolley {
public:
    explicit EndlessVolley(std::int64_t ballCount) {
        // The trailing space parts one cell from the next, so pieces join by plain concatenation.
        // Each pattern has 11 cells: walls holds 9 bricks, posts 3 and gates 8. Four walls, one
        // posts and two gates make 36 + 3 + 16 = 55 bricks.
        const std::string brick = std::to_string(kInexhaustible) + " ";
        const std::string trio = brick + brick + brick;
        const std::string walls = trio + ". " + trio + ". " + trio;
        const std::string posts = ". " + brick + ". . . " + brick + ". . . " + brick + ".";
        const std::string gates =
            brick + brick + ". " + brick + brick + ". " + brick + brick + ". " + brick + brick;
        test::startLevel(game,
                         test::levelOf({walls, posts, ".", gates, ".", walls, ".", gates, ".", walls, walls},
                                       static_cast<int>(ballCount)));
        game.frameTime = kFixedStep;
        test::shoot(game, 67);
        for (const Ref<NewBall>& ball : screen.mShooter->mBalls)
            ball->mRank = kInexhaustible;
        // Until mBalls is empty some balls are still to be shot, and balls() reads only
        // mShootedBalls. The wait gives the measured steps the full count.
        game.waitUntil([this] { return screen.mShooter->mBalls.empty(); }, kInexhaustible);
        screen.mShooter->CloseSpeedUp();
        for (const Ref<NewBall>& ball : balls())
            ball->Shuffle();
        game.frames(kWarmUpSteps);
    }

    const std::vector<Ref<NewBall>>& balls() const { return screen.mShooter->mShootedBalls; }
    std::vector<NewBrick*> bricks() const { return screen.node().getAll<NewBrick>(); }

    // Declared before screen, whose initializer reads it. Both are set before the constructor's
    // body starts the level, so screen has to stay the same object through startLevel.
    test::TestGame game{test::experienced()};
    UIGameLevel& screen = *game.control().uiGameLevel;
};

void BallStep(benchmark::State& state) {
    EndlessVolley volley(state.range());
    const auto firstStep = gameTime().stepCount();
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Read right around the frame, so what the benchmark library allocates between iterations
        // is not counted.
        const std::size_t before = allocationCount();
        volley.game.frames(1);
        allocations += allocationCount() - before;
    }
    // Over 1000 iterations the clock must advance by 1000 steps, or the time per iteration would
    // not be the time per step.
    if (std::cmp_not_equal(gameTime().stepCount() - firstStep, state.iterations()))
        state.SkipWithError("a frame was not one step");
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["balls"] = static_cast<double>(volley.balls().size());
    state.counters["bricks"] = static_cast<double>(volley.bricks().size());
}
BENCHMARK(BallStep)->Arg(350)->Arg(1400)->Unit(benchmark::kMicrosecond);

b2Vec2 inWorldUnits(Vec2 canvas) {
    return {canvas.x / kWorldUnit, canvas.y / kWorldUnit};
}

/// The same board and balls as plain dynamic bodies that ignore each other, with no game around them.
void RigidBodyStep(benchmark::State& state) {
    // Gives only the starting places and velocities. The timed loop steps the Box2D world alone.
    const EndlessVolley volley(state.range());
    b2World world({0, 0});
    const b2BodyDef fixed;
    b2Body& ground = *world.CreateBody(&fixed);
    const auto addBox = [&ground](Vec2 center, Vec2 size) {
        b2PolygonShape box;
        box.SetAsBox(size.x / 2 / kWorldUnit, size.y / 2 / kWorldUnit, inWorldUnits(center), 0);
        ground.CreateFixture(&box, 0);
    };
    const Vec2 room = field::kBounds.size();
    // Four boxes as large as the room stand one room away, one on each side, so their inner faces
    // lie on its edges. For a room from 0 to 10, the right one spans 10 to 20.
    for (const Vec2 side : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        addBox(field::kBounds.center() + room * side, room);
    for (const NewBrick* brick : volley.bricks())
        addBox(brick->node().worldPosition(), {kCellSize, kCellSize});

    b2CircleShape circle;
    circle.m_radius = field::kBallRadius / kWorldUnit;
    b2FixtureDef bouncy;
    bouncy.shape = &circle;
    // Full restitution without friction keeps the balls from slowing down, and a threshold of 0
    // lets slow hits bounce too.
    bouncy.density = bouncy.restitution = 1;
    bouncy.friction = bouncy.restitutionThreshold = 0;
    // Fixtures that share a negative group never collide with one another. The boxes keep group 0,
    // so balls still hit them.
    bouncy.filter.groupIndex = -1;
    for (const Ref<NewBall>& ball : volley.balls()) {
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.position = inWorldUnits(ball->node().worldPosition());
        // Velocity is passed on as it is, without the division by kWorldUnit that positions get.
        body.linearVelocity = {ball->mRigibody->velocity.x, ball->mRigibody->velocity.y};
        world.CreateBody(&body)->CreateFixture(&bouncy);
    }

    constexpr int kVelocityIterations = 8;
    constexpr int kPositionIterations = 3;
    for ([[maybe_unused]] auto _ : state)
        world.Step(static_cast<float>(kFixedStep), kVelocityIterations, kPositionIterations);
}
BENCHMARK(RigidBodyStep)->Arg(350)->Unit(benchmark::kMicrosecond);

void PlayScreenDraw(benchmark::State& state) {
    EndlessVolley volley(state.range());
    platform::NullDisplay display;
    Renderer renderer(display);
    renderer.build();
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto _ : state) {
        volley.game.frames(1);
        drawCalls = std::max(drawCalls, renderer.build().batches.size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(PlayScreenDraw)->Arg(350)->Unit(benchmark::kMicrosecond);

/// Times all the frames of an advance together, although play spreads them over half a second.
void EndlessRowAdvance(benchmark::State& state) {
    const auto floor = static_cast<std::size_t>(state.range());
    test::TestGame game(test::experienced());
    IntGrid values;
    // Row 0 is filled with 1, row 1 with 2 and so on, up to floor in the last.
    while (values.size() < floor)
        values.emplace_back(kBoardColumns, static_cast<int>(values.size()) + 1);
    DataUser::Instance().SetEndessModeData(static_cast<int>(floor),
                                           IntGrid(floor, std::vector<int>(kBoardColumns)), values);
    UIBoardEndless& board = *test::startEndless(game).mBoard;
    for ([[maybe_unused]] auto _ : state) {
        board.NextFloor();
        game.waitUntil([&board] { return !board.mMovingFloor; });

        // Cutting a row keeps the bricks from reaching the line over the 60 advances. It is no
        // part of an advance, so the clock stops for it.
        state.PauseTiming();
        if (board.mCurrentFloorIndex - board.GetLowestBrickRow().value() >= field::kSafeRows - 1)
            board.BricksCutRow();
        state.ResumeTiming();
    }
}
// Real time also counts waits for the disk, which CPU time would miss.
BENCHMARK(EndlessRowAdvance)->Arg(1000)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavorin::bench

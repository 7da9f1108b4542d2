/*
 * Checks the engine's frame order and the lifetime of nodes, routines, tweens, callbacks and
 * singletons. Probe and the routine helpers append words to a Trace, which makes order and number
 * of events comparable. Routines belong to a component and are started with run(); game.frames()
 * and game.wait() drive the clock that resumes them. Where a test needs one fixed step in each
 * frame, it sets frameTime to kFixedStep.
 */
#include "engine/motion/GameTime.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Templates.h"
#include "engine/services/MessageBus.h"
#include "engine/services/Random.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace tavorin::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Trace = std::vector<std::string>;

// The trace pointer must be set before the component wakes, because onWake() already writes
// through it. That is why it is filled in by the builder passed to assemble().
struct Probe final : Behaviour {
    explicit Probe(Trace* into = nullptr) : trace(into) {}

    void onWake() override { trace->push_back("wake"); }
    void onStart() override { trace->push_back("start"); }
    void onUpdate() override { trace->push_back("update"); }
    void onApplicationPause(bool paused) override { trace->push_back(paused ? "pause" : "resume"); }

    Trace* trace;
};

struct Plain final : Component {};

Plain& addPlain(Node& parent = scene().root()) {
    return parent.addChild("Plain").add<Plain>();
}

// The word is taken by value so that it lives in the coroutine's own frame; the trace is a pointer
// and has to outlive the routine.
Routine note(Trace* trace, Wait wait, std::string word, int times = 1) {
    for (int round = 0; round < times; ++round) {
        co_await wait;
        trace->push_back(word);
    }
}

// Fixed-step waits are measured in steps and the others in frames, since the two counters advance
// at different rates.
std::uint64_t countFor(Wait wait) {
    return wait.kind == Wait::Kind::FixedStep ? gameTime().stepCount() : gameTime().frameCount();
}

/// Notes how many frames, or fixed steps for a fixed-step wait, the wait took.
Routine noteWait(Trace* trace, Wait wait, std::string word) {
    const std::uint64_t asked = countFor(wait);
    co_await wait;
    trace->push_back(fmt::format("{} waited {}", word, countFor(wait) - asked));
}

/// Starts a routine while the scheduler is resuming the waits of this kind.
Routine startAfterWait(Trace* trace, Ref<Plain> owner, Wait wait, std::string word) {
    co_await wait;
    owner->run(noteWait(trace, wait, std::move(word)));
}

Routine stopSelf(Trace* trace, RoutineHandle* self) {
    // This first wait also gives the caller time to store the handle that run() returns; before
    // that, self would point to an empty one.
    co_await nextFrame();
    trace->push_back("stopping");
    self->stop();
    // stop() returns into the running routine, which goes on as far as this wait and must not be
    // resumed from it.
    co_await nextFrame();
    trace->push_back("after its stop");
}

struct Starter final : Behaviour {
    void onUpdate() override {
        // The function is replaced by an empty one before it is called, so later updates do
        // nothing.
        std::exchange(onFirstUpdate, [] {})();
    }

    std::function<void()> onFirstUpdate = [] {};
};

TEST(Scene, AFrameRunsStepsThenUpdatesThenWaitsThenTweens) {
    Trace trace;
    TestEngine game;
    game.frameTime = kFixedStep;
    auto& probe = assemble<Probe>(scene().root(), {}, [&](Probe& built) { built.trace = &trace; });
    // The tween and the timed wait last 0.01 s, less than the frame of one fixed step, so both
    // finish in the first frame and show their place in its order.
    tween(probe.node(), {.to = 1, .duration = 0.01F, .onComplete = [&] { trace.push_back("tween"); }});
    probe.run(note(&trace, nextFrame(), "first"));
    probe.run(note(&trace, seconds(0.01), "second"));
    probe.run(note(&trace, fixedStep(), "step"));
    game.frames();
    EXPECT_THAT(trace, ElementsAre("wake", "step", "start", "update", "first", "second", "tween"));

    trace.clear();
    game.setPaused(true);
    // Three frames pass while paused, yet no update appears between "pause" and "resume".
    game.frames(3);
    game.setPaused(false);
    EXPECT_THAT(trace, ElementsAre("pause", "resume"));
}

TEST(Scene, ARoutineStartedInAFrameOrStepResumesInALaterOne) {
    Trace trace;
    TestEngine game;
    game.frameTime = kFixedStep;
    auto& starter = scene().root().addChild("Starter").add<Starter>();
    starter.onFirstUpdate = [&] { starter.run(noteWait(&trace, nextFrame(), "from an update")); };
    const Ref<Plain> plain = addPlain();
    plain->run(startAfterWait(&trace, plain, nextFrame(), "from a frame wait"));
    // A wait of 0 seconds is due at once, but when started while waits are being resumed it must
    // still take one frame, not zero.
    plain->run(startAfterWait(&trace, plain, seconds(0), "from a timed wait"));
    plain->run(startAfterWait(&trace, plain, fixedStep(), "from a step wait"));
    game.frames(3);
    EXPECT_THAT(trace, UnorderedElementsAre("from an update waited 1", "from a frame wait waited 1",
                                            "from a timed wait waited 1", "from a step wait waited 1"));
}

TEST(Scene, ARoutineMayStopItself) {
    // Played in a process of its own, so that a stop that pulls the routine from under its own feet fails
    // this test rather than ending every other.
    const auto stopOnce = [] {
        Trace trace;
        TestEngine game;
        RoutineHandle self;
        self = addPlain().run(stopSelf(&trace, &self));
        game.frames(3);
        if (trace != Trace{"stopping"} || self.running()) {
            fmt::print(stderr, "the routine went on: {}\n", fmt::join(trace, ", "));
            std::exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(stopOnce(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(Scene, StepsFollowTheScaleButNeitherAStallNorAHold) {
    TestEngine game;
    const auto stepsIn = [&](double duration) {
        const auto before = gameTime().stepCount();
        game.wait(duration);
        return gameTime().stepCount() - before;
    };
    EXPECT_EQ(stepsIn(1), 50);
    gameTime().scale = 2;
    EXPECT_EQ(stepsIn(1), 100);
    gameTime().scale = 1;
    {
        Trace trace;
        // The hold lasts until the end of this block. Fixed steps stop meanwhile, but a wait in
        // real seconds still ends.
        const ClockHold hold;
        addPlain().run(note(&trace, realSeconds(0.5), "real"));
        EXPECT_EQ(stepsIn(1), 0);
        EXPECT_THAT(trace, ElementsAre("real"));
    }
    // One frame of 10 s would owe 500 steps at 50 a second; after such a stall no more than 5 are
    // made up.
    game.frameTime = 10;
    EXPECT_EQ(stepsIn(10), 5);
}

TEST(Scene, RoutinesEndForGoodWithAnAncestorWhileTweensGoOn) {
    Trace trace;
    TestEngine game;
    Node& parent = scene().root().addChild("Parent");
    Plain& child = addPlain(parent);
    // With 100 rounds the routine cannot run out by itself, so its end must come from the inactive
    // parent.
    const RoutineHandle routine = child.run(note(&trace, nextFrame(), "tick", 100));
    tween(child.node(), {.property = Property::X, .to = 50, .duration = 0.5F});
    game.frames(2);

    parent.setActive(false);
    EXPECT_FALSE(child.run(note(&trace, nextFrame(), "late")).running());
    // Turning the parent on again does not revive the routine, so the two ticks from before remain
    // the only ones. The tween still reaches 50 although its node is inactive.
    parent.setActive(true);
    game.frames();
    parent.setActive(false);
    game.wait(1);
    EXPECT_THAT(trace, ElementsAre("tick", "tick"));
    EXPECT_FALSE(routine.running());
    EXPECT_EQ(child.node().position().x, 50);
}

TEST(Scene, DestructionIsDeferredAndSilencesEverythingThatPointedThere) {
    TestEngine game;
    Node& parent = scene().root().addChild("Parent");
    const Ref<Plain> child = addPlain(parent);
    int calls = 0;
    const Callback callback = guarded(*child, [&calls] { ++calls; });
    bus().addListener<int>("count", *child, [&calls](int amount) { calls += amount; });
    bus().broadcast<int>("count", 10);
    // The listener takes an int, so a broadcast of the same name without arguments is refused by
    // an exception.
    EXPECT_THROW(bus().broadcast<>("count"), std::logic_error);
    tween(child->node(), {.to = 1, .duration = 0.001F, .onComplete = [&calls] { ++calls; }});
    child->run(Component::DoWaitFor(0, [&calls] { ++calls; }));

    // Destroying the parent twice and the child in between must be harmless. The Ref stays valid
    // until the following frames carry out the removal.
    parent.destroy();
    child->node().destroy();
    parent.destroy();
    EXPECT_TRUE(child);
    game.frames(2);
    EXPECT_FALSE(child);
    callback();
    bus().broadcast<int>("count", 10);
    // The 10 comes from the first broadcast. The tween, the routine and the guarded callback would
    // each have added 1, and the second broadcast another 10.
    EXPECT_EQ(calls, 10);
}

TEST(Scene, AOneShotCallbackCanBeSetAgainFromInside) {
    Trace trace;
    Callback callback = [&] { callback += [&] { trace.push_back("again"); }; };
    callback += [&] { trace.push_back("once"); };
    // runOnce() empties the callback before running what it held, so a step added from inside
    // survives for the next run. The second run plays "again" and the third plays nothing.
    callback.runOnce();
    EXPECT_THAT(trace, ElementsAre("once"));
    callback.runOnce();
    callback.runOnce();
    EXPECT_THAT(trace, ElementsAre("once", "again"));
}

TEST(Scene, AnAnimationTurnsBackFromWhereItStands) {
    TestEngine game;
    Node& node = scene().root().addChild("Moved");
    auto& animation = node.add<TweenAnimation>(
        1.0F, std::vector<TweenAnimation::Track>{{node, Property::X, 0, 100, Ease::Linear, 0, 0.5F},
                                                 {node, Property::X, 100, 300, Ease::Linear, 0.5F, 1}});
    animation.restart();
    // A track's last two numbers are its start and end times. At 0.75 s the second track is
    // half-way from 100 to 300; 0.5 s of playing backwards leads to 0.25 s, half-way through the
    // first, at 50.
    game.wait(0.75);
    EXPECT_NEAR(node.position().x, 200, 0.1);
    animation.playBackwards();
    game.wait(0.5);
    EXPECT_NEAR(node.position().x, 50, 0.1);
    game.wait(0.5);
    EXPECT_EQ(node.position().x, 0);
    EXPECT_FALSE(animation.playing());
}

struct Counter final : Singleton<Counter> {
    int value = 0;
};

TEST(Scene, ARestartResetsSingletonsAndReplaysTheSeed) {
    TestEngine game;
    Counter::Instance().value = 7;
    // This is the first draw after the start, so it has to be compared with the first draw after
    // the restart.
    const int draw = randomRange(0, 1'000'000);
    EXPECT_EQ(Counter::Instance().value, 7);
    game.restart();
    EXPECT_EQ(Counter::Instance().value, 0);
    EXPECT_EQ(randomRange(0, 1'000'000), draw);
}

} // namespace
} // namespace tavorin::test

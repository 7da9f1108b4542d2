/*
 * Runs coroutines on behalf of components and decides when each may go on. Starting one runs it at
 * once up to its first wait; resume then notes the frame, step and clock, and later passes compare
 * these with the current time. Ended tasks are skipped until discardEnded drops them, which also
 * destroys their coroutine frames.
 */
#include "engine/motion/Scheduler.h"

#include "engine/Engine.h"
#include "engine/motion/GameTime.h"
#include "engine/scene/Component.h"

namespace tavorin {

struct RoutineTask {
    RoutineTask(Component& component, Routine body)
        : routine(std::move(body)), owner(component), spell(component.mSpell) {}

    // The owner must still exist and have the mSpell it had when the routine started; a change
    // there ends the routine for good.
    bool alive() const { return !stopped && !routine.mFrame.done() && owner && owner->mSpell == spell; }
    const Wait& wait() const { return routine.mFrame.promise().wait; }

    double clock() const {
        return wait().kind == Wait::Kind::RealSeconds ? gameTime().realNow() : gameTime().now();
    }

    bool due(bool inFixedStep) const {
        // Sums of frame times that should reach the end exactly may fall a hair short.
        constexpr double kRoundingSlack = 1e-6;
        // The counters must have moved on since the last resume, so even a wait of zero seconds
        // lasts until a later frame.
        if (wait().kind == Wait::Kind::FixedStep)
            return inFixedStep && gameTime().stepCount() > waitStep;
        return !inFixedStep && gameTime().frameCount() > waitFrame && clock() >= waitEnd - kRoundingSlack;
    }

    // The wait is read after the coroutine has run, because running it is what sets the next one.
    // With seconds(0.5) reached at 2.0, waitEnd is 2.5.
    void resume() {
        routine.mFrame.resume();
        waitFrame = gameTime().frameCount();
        waitStep = gameTime().stepCount();
        waitEnd = clock() + wait().duration;
    }

    Routine routine;
    Ref<Component> owner;
    unsigned spell;
    bool stopped = false;
    std::uint64_t waitFrame = 0;
    std::uint64_t waitStep = 0;
    double waitEnd = 0;
};

bool RoutineHandle::running() const {
    const auto task = mTask.lock();
    return task && task->alive();
}

void RoutineHandle::stop() {
    if (const auto task = mTask.lock())
        task->stopped = true;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    // Holds its own share of the task, since the routine may start others and make mTasks
    // reallocate while it runs.
    const auto task = mTasks.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
    task->resume();
    return RoutineHandle(task);
}

void Scheduler::resumeFixedStepWaits() {
    resumeDue(true);
}

void Scheduler::resumeFrameWaits() {
    resumeDue(false);
}

// By index, because routines start routines.
void Scheduler::resumeDue(bool inFixedStep) {
    for (std::size_t index = 0; index < mTasks.size(); ++index) {
        // Refers to the task itself and not to its slot in the vector, so it stays valid when
        // mTasks grows.
        RoutineTask& task = *mTasks[index];
        if (task.alive() && task.due(inFixedStep))
            task.resume();
    }
}

void Scheduler::discardEnded() {
    std::erase_if(mTasks, [](const auto& task) { return !task->alive(); });
}

Scheduler& scheduler() {
    return engineState<Scheduler>();
}

} // namespace tavorin

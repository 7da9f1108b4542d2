// Keeps the running routines and resumes them when their waits are over, in the order they were started.
#pragma once

#include "engine/motion/Routine.h"

#include <vector>

namespace tavorin {

class Component;

class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void resumeFixedStepWaits();
    void resumeFrameWaits();
    void discardEnded();

private:
    void resumeDue(bool inFixedStep);

    std::vector<std::shared_ptr<RoutineTask>> mTasks;
};

Scheduler& scheduler();

} // namespace tavorin

/*
 * Starts routines only on nodes that are active in the scene, and enlists behaviours when they
 * wake.
 */
#include "engine/scene/Component.h"

#include "engine/motion/Scheduler.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace tavorin {

void throwNullRef() {
    throw std::logic_error("a reference to a scene object was used while it was null");
}

void Component::setActive(bool active) {
    mNode->setActive(active);
}

RoutineHandle Component::run(Routine routine) {
    return mNode->activeInScene() ? scheduler().start(*this, std::move(routine)) : RoutineHandle();
}

Routine Component::DoWaitFor(double time, Callback callback) {
    co_await seconds(time);
    callback.runOnce();
}

void Behaviour::wake() {
    // Comes before the hook, so behaviours that onWake adds enlist after this one.
    scene().enlist(*this);
    onWake();
}

} // namespace tavorin

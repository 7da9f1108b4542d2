/*
 * Runs the behaviours' per-frame hooks over one shared list, skipping those that are gone,
 * disabled or inactive, and deletes destroyed nodes in a separate pass, so that none vanishes
 * while those hooks run.
 */
#include "engine/scene/Scene.h"

#include "engine/motion/Scheduler.h"
#include "engine/ui/CanvasScaler.h"

namespace tavorin {

Scene::Scene() {
    // The root has no parent to take this from, so it is set by hand, before the first component
    // is added and woken.
    mRoot.mActiveInScene = true;
    mScaler = mRoot.add<CanvasScaler>();
}

// By index, because a call may wake further behaviours.
template <class Call>
void Scene::forEachRunning(Call call) {
    for (std::size_t index = 0; index < mBehaviours.size(); ++index) {
        Behaviour* behaviour = mBehaviours[index].get();
        if (behaviour && behaviour->enabled() && behaviour->node().activeInScene())
            call(*behaviour);
    }
}

void Scene::update() {
    forEachRunning([](Behaviour& behaviour) {
        if (!std::exchange(behaviour.mStarted, true))
            behaviour.onStart();
        // onStart may have hidden the node.
        if (behaviour.node().activeInScene())
            behaviour.onUpdate();
    });
}

void Scene::lateUpdate() {
    forEachRunning([](Behaviour& behaviour) { behaviour.onLateUpdate(); });
}

void Scene::announcePause(bool paused) {
    forEachRunning([paused](Behaviour& behaviour) { behaviour.onApplicationPause(paused); });
}

void Scene::deleteDestroyed() {
    // The locals of a routine may refer to its owner, so they go first.
    scheduler().discardEnded();
    if (mDoomed.empty())
        return;
    // By index, because onDestroy may doom further nodes. A node already deleted with its ancestor
    // reads as null.
    for (std::size_t index = 0; index < mDoomed.size(); ++index) {
        if (Node* node = mDoomed[index].get()) {
            node->announceDestruction();
            // Dropping the returned pointer deletes the node.
            node->detach();
        }
    }
    mDoomed.clear();
    std::erase(mBehaviours, nullptr);
}

void Scene::tearDown() {
    mQuitting = true;
    mRoot.setActive(false);
    scheduler().discardEnded();
    mRoot.announceDestruction();
    mRoot.mChildren.clear();
}

} // namespace tavorin

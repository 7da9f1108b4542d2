// What gives a node its look and behaviour.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Callback.h"

namespace tavorin {

class Node;

class Component : public Object {
public:
    Node& node() const { return *mNode; }

    /// Switches the whole node.
    void setActive(bool active);

    /// A disabled component is not updated, drawn, touched or collided with. Its routines go on.
    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

    /// Runs the routine at once up to its first wait. It ends for good when the node or an ancestor is
    /// deactivated or destroyed, and does not start at all on an inactive node.
    RoutineHandle run(Routine routine);

    /// A routine that waits and then calls back.
    static Routine DoWaitFor(double time, Callback callback);

protected:
    /// Once, when the node is first active in the scene. Children wake before their parents.
    virtual void onWake() {}
    /// Whenever the node becomes, or stops being, active in the scene.
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    /// Just before a component that has woken is deleted.
    virtual void onDestroy() {}

    /// This node's ball or solid collider has begun to touch the other's.
    virtual void onContact(Node& /*other*/) {}
    /// This node has entered the other's trigger, or the other has entered this one's.
    virtual void onTrigger(Node& /*other*/) {}

private:
    friend class Behaviour;
    friend class Node;
    friend class Physics;
    friend struct RoutineTask;

    virtual void wake() { onWake(); }

    Node* mNode = nullptr;
    /// Counts deactivations, by which routines know that they have ended.
    unsigned mSpell = 0;
    bool mEnabled = true;
    bool mAwake = false;
    bool mActive = false;
};

/// A component that is called every frame while it is enabled and its node is active.
class Behaviour : public Component {
protected:
    /// Once, before the first update.
    virtual void onStart() {}
    virtual void onUpdate() {}
    /// After routines and tweens, before drawing.
    virtual void onLateUpdate() {}
    virtual void onApplicationPause(bool /*paused*/) {}

private:
    friend class Scene;

    void wake() final;

    bool mStarted = false;
};

} // namespace tavorin

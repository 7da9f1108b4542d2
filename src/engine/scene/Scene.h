// The tree of nodes, with the calls that each frame makes on it.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class CanvasScaler;

class Scene {
public:
    Scene();

    /// Covers the screen.
    Node& root() { return mRoot; }
    CanvasScaler& scaler() { return *mScaler; }
    /// True from the moment the scene begins to be torn down.
    bool quitting() const { return mQuitting; }

private:
    friend class Behaviour;
    friend class Engine;
    friend class Node;

    void enlist(Behaviour& behaviour) { mBehaviours.emplace_back(behaviour); }
    void deleteLater(Node& node) { mDoomed.emplace_back(node); }

    template <class Call>
    void forEachRunning(Call call);
    void update();
    void lateUpdate();
    void announcePause(bool paused);
    void deleteDestroyed();
    void tearDown();

    Node mRoot{"Root"};
    Ref<CanvasScaler> mScaler;
    /// In the order in which they woke.
    std::vector<Ref<Behaviour>> mBehaviours;
    std::vector<Ref<Node>> mDoomed;
    bool mQuitting = false;
};

Scene& scene();

} // namespace tavorin

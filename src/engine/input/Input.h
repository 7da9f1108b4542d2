// Turns the platform's events into this frame's touch and back key, and routes them through the scene.
#pragma once

#include "engine/input/Touch.h"
#include "platform/system/InputEvent.h"

#include <utility>
#include <vector>

namespace tavorin {

class Input {
public:
    const Touch& touch() const { return mTouch; }

    /// True for the first caller in a frame in which the back key went down: one press has one effect.
    bool takeBackKey();
    /// While this node is active, nobody gets the back key.
    Ref<Node> backKeyShield;

    /// The node that typing goes to.
    const Node* focus() const { return mFocus.get(); }

    /// The node that a touch at this world position would act on.
    static Node* targetAt(Vec2 position);

private:
    friend class Engine;

    void post(const platform::InputEvent& event) { mQueue.push_back(event); }
    void beginFrame();
    void apply(const platform::InputEvent& event);
    void press();
    void moveTo(Vec2 position);
    void release();

    std::vector<platform::InputEvent> mQueue;
    Touch mTouch;
    Ref<Node> mDragged;
    Ref<Node> mFocus;
    bool mMayTap = false;
    bool mBackKey = false;
};

Input& input();

} // namespace tavorin

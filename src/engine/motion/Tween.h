// Tweens move one property of a node. They follow the time scale, go on while the node is inactive and
// die with it.
#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tavorin {

class Node;
class TweenAnimation;

enum class Property { X, Y, WorldX, WorldY, Scale, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

float readProperty(const Node& node, Property property);
void writeProperty(Node& node, Property property, float value);

struct Tween {
    Property property = Property::X;
    float to = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    /// The value to move from is read when the delay has passed.
    float delay = 0;
    /// Starts over from the first value without end.
    bool repeats = false;
    /// Does not run when the tween is killed or its node is destroyed.
    std::function<void()> onComplete;
};

/// Safe to use when empty or after the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : mId(id) {}

    void kill();
    /// Jumps to the end and runs the completion.
    void complete();

private:
    std::uint64_t mId = 0;
};

TweenHandle tween(Node& target, Tween motion);
void killTweens(const Node& target);

/// The engine's list of everything in motion.
class Tweens {
public:
    Tweens();
    void advance(float delta);

private:
    friend class TweenAnimation;
    friend class TweenHandle;
    friend TweenHandle tween(Node&, Tween);
    friend void killTweens(const Node&);

    struct Running {
        std::uint64_t id = 0;
        /// Null once the tween has ended.
        Ref<Node> target;
        Tween motion;
        float elapsed = 0;
        float from = 0;
        bool begun = false;
    };

    Running* find(std::uint64_t id);
    static void finish(Running& running);

    std::vector<Running> mRunning;
    std::vector<Ref<TweenAnimation>> mAnimations;
    std::uint64_t mLastId = 0;
};

Tweens& tweens();

} // namespace tavorin

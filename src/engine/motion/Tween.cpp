/*
 * Moves node properties over time, one list entry for each tween. A new tween is appended under a
 * growing id, and its handle finds it again by that id. Each advance adds the frame's time, reads
 * the starting value once the delay is over, writes the eased value and finishes what has run its
 * course. An entry whose target is null has ended; it stays in the list until the end of advance,
 * so ending a tween never shifts the entries under the loop. The played TweenAnimations are
 * advanced last.
 */
#include "engine/motion/Tween.h"

#include "engine/Engine.h"
#include "engine/motion/GameTime.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace tavorin {
namespace {

/// Enough for the largest volley to land, or a full board to flash, without an allocation.
constexpr std::size_t kReservedTweens = 2048;
constexpr std::size_t kReservedAnimations = 512;
// Sums of frame times may fall a hair short of the duration; without this a tween could need one
// more frame.
constexpr float kRoundingSlack = 1e-5F;

} // namespace

float readProperty(const Node& node, Property property) {
    switch (property) {
    case Property::X:
        return node.position().x;
    case Property::Y:
        return node.position().y;
    case Property::WorldX:
        return node.worldPosition().x;
    case Property::WorldY:
        return node.worldPosition().y;
    // Reads the x axis alone, so a node with unequal axes starts a Scale tween from its x value.
    case Property::Scale:
    case Property::ScaleX:
        return node.scale().x;
    case Property::ScaleY:
        return node.scale().y;
    case Property::Rotation:
        return node.rotation();
    case Property::Alpha:
        return node.alpha;
    case Property::Width:
        return node.size().x;
    case Property::Height:
        return node.size().y;
    }
    return 0;
}

void writeProperty(Node& node, Property property, float value) {
    switch (property) {
    case Property::X:
        return node.setX(value);
    case Property::Y:
        return node.setY(value);
    case Property::WorldX:
        // The setter takes both coordinates, so the other one is read and passed back as it
        // stands.
        return node.setWorldPosition({value, node.worldPosition().y});
    case Property::WorldY:
        return node.setWorldPosition({node.worldPosition().x, value});
    case Property::Scale:
        return node.setScale(value);
    case Property::ScaleX:
        return node.setScale({value, node.scale().y});
    case Property::ScaleY:
        return node.setScale({node.scale().x, value});
    case Property::Rotation:
        return node.setRotation(value);
    case Property::Width:
        return node.setWidth(value);
    case Property::Height:
        return node.setHeight(value);
    case Property::Alpha:
        node.alpha = value;
    }
}

void TweenHandle::kill() {
    if (auto* running = tweens().find(mId))
        running->target = nullptr;
}

void TweenHandle::complete() {
    if (auto* running = tweens().find(mId))
        Tweens::finish(*running);
}

TweenHandle tween(Node& target, Tween motion) {
    Tweens& all = tweens();
    // Appending growing ids keeps the list sorted, which the binary search in find relies on.
    all.mRunning.push_back({.id = ++all.mLastId, .target = target, .motion = std::move(motion)});
    return TweenHandle(all.mLastId);
}

void killTweens(const Node& target) {
    for (auto& running : tweens().mRunning) {
        if (running.target == &target)
            running.target = nullptr;
    }
}

Tweens::Tweens() {
    mRunning.reserve(kReservedTweens);
    mAnimations.reserve(kReservedAnimations);
}

// Ids start at 1, so an empty handle, whose id is 0, finds nothing.
Tweens::Running* Tweens::find(std::uint64_t id) {
    const auto found =
        std::lower_bound(mRunning.begin(), mRunning.end(), id,
                         [](const Running& each, std::uint64_t wanted) { return each.id < wanted; });
    // An ended entry may still be listed, so a matching id is not enough.
    return found != mRunning.end() && found->id == id && found->target ? &*found : nullptr;
}

void Tweens::finish(Running& running) {
    // Clears the target before the completion runs, so a kill or complete called from there on the
    // same tween does nothing. Writing the end value itself also removes any rounding left by the
    // curve.
    writeProperty(*std::exchange(running.target, nullptr), running.motion.property, running.motion.to);
    // Moved out before the call, because a tween started by the completion may reallocate mRunning
    // and leave the reference to the entry dangling.
    if (const auto onComplete = std::move(running.motion.onComplete))
        onComplete();
}

void Tweens::advance(float delta) {
    // Tweens that a completion starts begin in the next frame.
    for (std::size_t index = 0, count = mRunning.size(); index < count; ++index) {
        Running& running = mRunning[index];
        if (running.target && running.target->destroyed())
            running.target = nullptr;
        // The elapsed time includes the delay: after 0.3 seconds of a 0.5 second delay, time is
        // -0.2 and the tween still waits.
        running.elapsed += delta;
        const Tween& motion = running.motion;
        float time = running.elapsed - motion.delay;
        if (!running.target || time < 0)
            continue;
        if (!std::exchange(running.begun, true))
            running.from = readProperty(*running.target, motion.property);
        if (motion.repeats) {
            // Keeps the remainder in elapsed, so it does not grow without end and lose precision.
            // With a duration of 2, a time of 2.3 becomes 0.3. A repeating tween needs a duration
            // above zero.
            time = std::fmod(time, motion.duration);
            running.elapsed = motion.delay + time;
        } else if (time >= motion.duration - kRoundingSlack) {
            finish(running);
            continue;
        }
        const float amount = eased(motion.ease, time / motion.duration);
        writeProperty(*running.target, motion.property, mix(running.from, motion.to, amount));
    }
    // The order of the entries left is kept, and with it the sorting by id.
    std::erase_if(mRunning, [](const Running& running) { return !running.target; });
    // Runs after the tweens, so where both move the same property the animation's value holds.
    std::erase_if(mAnimations, [delta](const auto& animation) {
        return !animation || !animation->advance(animation->realTime ? gameTime().realDelta() : delta);
    });
}

Tweens& tweens() {
    return engineState<Tweens>();
}

} // namespace tavorin

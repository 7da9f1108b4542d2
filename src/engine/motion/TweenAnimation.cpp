/*
 * Plays a set of tracks along one time line. The public methods set the direction and pose the
 * tracks through seek, while play enters the animation in the list of Tweens, whose advance then
 * moves the time each frame until a direction of 0 ends it.
 */
#include "engine/motion/TweenAnimation.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace tavorin {

void TweenAnimation::restart() {
    seek(0);
    play(1);
}

void TweenAnimation::playForward() {
    // Poses the tracks at once, without waiting for the next advance.
    seek(mTime);
    play(1);
}

void TweenAnimation::playBackwards() {
    seek(mTime);
    play(-1);
}

void TweenAnimation::rewind() {
    mDirection = 0;
    seek(0);
}

void TweenAnimation::finish() {
    mDirection = 0;
    seek(duration());
}

void TweenAnimation::onActivate() {
    if (autoPlay)
        restart();
}

void TweenAnimation::onDeactivate() {
    if (autoPlay)
        mDirection = 0;
}

void TweenAnimation::play(float direction) {
    mDirection = direction;
    // mListed prevents a second entry, which would advance the animation twice in a frame; advance
    // clears it when the entry is to be dropped.
    if (!std::exchange(mListed, true))
        tweens().mAnimations.emplace_back(this);
}

bool TweenAnimation::advance(float delta) {
    const float time = mTime + mDirection * delta;
    // Both ends go through rewind or finish, so the last pose is exact. Endless play wraps after
    // two passes, because a yoyo repeats only then.
    if (mDirection < 0 && time <= 0)
        rewind();
    else if (mDirection > 0 && passes != kForever && time >= duration())
        finish();
    else if (playing())
        seek(passes == kForever ? std::fmod(time, 2 * mPassDuration) : time);
    return mListed = playing();
}

void TweenAnimation::seek(float time) {
    mTime = time;
    // The moment between two passes counts as the end of the first.
    const float position = time / mPassDuration;
    // At position 2 this gives pass 1 with progress 1, not pass 2 with progress 0.
    const float pass = std::max(0.0F, std::ceil(position - 1e-4F) - 1);
    const bool reversed = yoyo && static_cast<int>(pass) % 2 == 1;
    const float progress = reversed ? 1 - (position - pass) : position - pass;

    for (auto track = mTracks.begin(); track != mTracks.end(); ++track) {
        const auto sameProperty = [&](const Track& other) {
            return other.target == track->target && other.property == track->property;
        };
        // Before its begin, a track holds its from value unless an earlier one has the same
        // property.
        if (!track->target || (progress < track->begin && std::any_of(mTracks.begin(), track, sameProperty)))
            continue;
        const float amount = eased(track->ease, (progress - track->begin) / (track->end - track->begin));
        writeProperty(*track->target, track->property, mix(track->from, track->to, amount));
    }
}

} // namespace tavorin

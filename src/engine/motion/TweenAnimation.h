// An animation that a template authors once and that behaviour plays forwards or backwards.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace tavorin {

class TweenAnimation final : public Component {
public:
    struct Track {
        Ref<Node> target;
        Property property = Property::Alpha;
        float from = 0;
        float to = 1;
        Ease ease = Ease::OutQuad;
        /// The part of a pass in which the track moves, as fractions. Of several tracks of one property,
        /// listed in order, the latest that has begun holds.
        float begin = 0;
        float end = 1;
    };

    static constexpr int kForever = -1;

    /// Nothing is moved until the animation is played, rewound or finished.
    TweenAnimation(float passDuration, std::vector<Track> tracks)
        : mPassDuration(passDuration), mTracks(std::move(tracks)) {}

    int passes = 1;
    /// Every second pass runs in reverse.
    bool yoyo = false;
    /// Restarts whenever the node becomes active and stops when it is hidden.
    bool autoPlay = false;
    /// Ignores the time scale and goes on while the game's clock is held.
    bool realTime = false;

    void restart();
    /// Both go on from wherever the animation stands.
    void playForward();
    void playBackwards();
    /// Both jump and stop.
    void rewind();
    void finish();

    /// Of all passes; of one, when they never end.
    float duration() const { return mPassDuration * static_cast<float>(passes == kForever ? 1 : passes); }
    bool playing() const { return mDirection != 0; }

private:
    friend class Tweens;

    void onActivate() override;
    void onDeactivate() override;
    void play(float direction);
    /// False when it has stopped.
    bool advance(float delta);
    void seek(float time);

    float mPassDuration;
    std::vector<Track> mTracks;
    float mTime = 0;
    float mDirection = 0;
    bool mListed = false;
};

} // namespace tavorin

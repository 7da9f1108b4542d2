// Plays the game's effect clips while the sound is on. There is no music.
#pragma once

#include "engine/scene/Singleton.h"
#include "engine/services/Audio.h"

namespace tavorin {

// Gives each game event a method that pairs one clip with one of two sources and passes them to
// Play, which drops the clip while the sound is off. The sources exist only after onWake, so none
// of these methods may run before it. A new effect needs a clip field and a method that plays it.
class Speaker final : public Singleton<Speaker> {
public:
    /// Also saves the setting.
    void SetGameSound(bool isOn);
    // Does nothing and saves nothing, whatever is passed.
    void SetGameMusic(bool /*isOn*/) {}

    void PlayGetGift() { Play(*mMusic, mAudioGetGift); }
    void PlayShoot() { Play(*mMusic, mAudioShoot); }
    void PlayNextFloor() { Play(*mMusic, mAudioNextFloor); }
    // The only effect on mSound. A change to that source, such as its volume, would therefore
    // touch brick hits alone.
    void PlayHitBrick() { Play(*mSound, mAudioHitBrick); }
    void PlayHitBall() { Play(*mMusic, mAudioHitBall); }
    void PlayHitCoin() { Play(*mMusic, mAudioHitCoin); }
    void PlayHitDoubleLife() { Play(*mMusic, mAudioHitDoubleLife); }
    void PlayHitFaker() { Play(*mMusic, mAudioHitFaker); }
    void PlayHitLaser() { Play(*mMusic, mAudioHitLaser); }
    void PlayBreakBrick() { Play(*mMusic, mAudioBreakBrick); }
    void PlayCleanBrick() { Play(*mMusic, mAudioCleanBrick); }
    void PlayHitDeadLine() { Play(*mMusic, mAudioHitDeadLine); }
    void PlayGameWin() { Play(*mMusic, mAudioGameWin); }
    void PlayGameLose() { Play(*mMusic, mAudioGameLose); }
    void PlayGetStar() { Play(*mMusic, mAudioGetStar); }
    void PlayNewCheckpoint() { Play(*mMusic, mAudioNewCheckpoint); }
    void PlayBomb() { Play(*mMusic, mAudioBomb); }

private:
    void onWake() override;
    void Play(AudioSource& source, const AudioClip& clip) const;

    // Despite the name it carries all the effects except the brick hit.
    Ref<AudioSource> mMusic;
    Ref<AudioSource> mSound;
    // The clips are built from their paths together with the component, before onWake adds the
    // sources.
    AudioClip mAudioGetGift{"Sound/get_gift.wav"};
    AudioClip mAudioShoot{"Sound/shoot.wav"};
    AudioClip mAudioNextFloor{"Sound/next_floor.wav"};
    AudioClip mAudioHitBrick{"Sound/hit_brick.wav"};
    AudioClip mAudioHitBall{"Sound/hit_ball.wav"};
    AudioClip mAudioHitCoin{"Sound/hit_coin.wav"};
    AudioClip mAudioHitDoubleLife{"Sound/hit_double_life.wav"};
    AudioClip mAudioHitFaker{"Sound/hit_faker.wav"};
    AudioClip mAudioHitLaser{"Sound/hit_laser.wav"};
    AudioClip mAudioBreakBrick{"Sound/break_brick.wav"};
    AudioClip mAudioCleanBrick{"Sound/clean_brick.wav"};
    AudioClip mAudioHitDeadLine{"Sound/hit_dead_line.wav"};
    AudioClip mAudioGameWin{"Sound/game_win.wav"};
    AudioClip mAudioGameLose{"Sound/game_lose.wav"};
    AudioClip mAudioGetStar{"Sound/get_star.wav"};
    AudioClip mAudioNewCheckpoint{"Sound/new_checkpoint.wav"};
    AudioClip mAudioBomb{"Sound/bomb.wav"};
    // Holds until onWake replaces it with the saved setting.
    bool mSoundIsOn = true;
};

} // namespace tavorin

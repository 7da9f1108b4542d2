/*
 * Holds the two audio sources and a copy of the sound setting, which Play tests before each clip.
 * The copy is read once on waking, so later changes must go through SetGameSound, which updates
 * both.
 */
#include "gameplay/sound/Speaker.h"

#include "core/stores/DataSetting.h"

namespace tavorin {

void Speaker::onWake() {
    mMusic = node().add<AudioSource>();
    mSound = node().add<AudioSource>();
    mSoundIsOn = DataSetting::Instance().GetGameSound();
}

void Speaker::SetGameSound(bool isOn) {
    mSoundIsOn = isOn;
    DataSetting::Instance().SetGameSound(isOn);
}

void Speaker::Play(AudioSource& source, const AudioClip& clip) const {
    if (mSoundIsOn)
        source.playOneShot(clip);
}

} // namespace tavorin

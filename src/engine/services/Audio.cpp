#include "engine/services/Audio.h"

#include "engine/Engine.h"
#include "engine/motion/GameTime.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "platform/Host.h"
#include "platform/audio/AudioOut.h"

namespace tavorin {

float& listenerVolume() {
    struct Listener {
        float volume = 1;
    };
    return engineState<Listener>().volume;
}

AudioClip::AudioClip(std::string_view path) {
    if (auto file = resources().file(path); file && host().audio.prepare(*file))
        mFile = std::move(*file);
    else
        Log::error("cannot load the sound " + std::string(path));
}

void AudioSource::playOneShot(const AudioClip& clip, float volume) {
    if (enabled() && !clip.mFile.empty())
        mSilentFrom = std::max(mSilentFrom, gameTime().realNow() +
                                                host().audio.play(clip.mFile, volume * listenerVolume()));
}

bool AudioSource::playing() const {
    return gameTime().realNow() < mSilentFrom;
}

} // namespace tavorin

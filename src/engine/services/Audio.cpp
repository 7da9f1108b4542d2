/*
 * Loads clips by path and plays them through the host, while each source works out from the clock
 * when its last sound will end.
 */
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
    if (const auto encoded = resources().read(path);
        encoded && host().audio.prepare(std::string(path), *encoded))
        mPath = path;
    else
        Log::error("cannot load the sound " + std::string(path));
}

void AudioSource::playOneShot(const AudioClip& clip, float volume) {
    // The later end wins, so a short sound played over a long one does not cut the time: with 5
    // seconds left, a clip of 1 second changes nothing.
    if (enabled() && !clip.mPath.empty())
        mSilentFrom = std::max(mSilentFrom, gameTime().realNow() +
                                                host().audio.play(clip.mPath, volume * listenerVolume()));
}

bool AudioSource::playing() const {
    return gameTime().realNow() < mSilentFrom;
}

} // namespace tavorin

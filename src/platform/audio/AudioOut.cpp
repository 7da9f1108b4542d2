/*
 * Plays sounds through SDL_mixer. prepare decodes a clip under its name, and play looks it up and
 * starts it on a free channel unless a limit turns the request down. openAudio chooses between
 * this mixer and the silent one, so its caller gets a usable object either way.
 */
#include "platform/audio/AudioOut.h"

#include "platform/system/Terminal.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

namespace tavorin::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kVoicesPerClip = 4;
/// Copies of a clip that start together add up to one loud copy instead of a patter.
constexpr Uint64 kRetriggerMilliseconds = 40;

class Mixer final : public AudioOut {
public:
    Mixer() { Mix_AllocateChannels(kVoices); }
    ~Mixer() override {
        // The order matters: channels stop before their chunks are freed, and the chunks go before
        // the mixer closes. Left to the member's own destructor, the clips would be freed only
        // after this body, with the mixer already shut down.
        Mix_HaltChannel(-1);
        mClips.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool prepare(const std::string& name, std::string_view encoded) override {
        // A clip that fails to decode stays in the map with a null chunk, so asking again returns
        // false without another attempt.
        const auto [entry, isNew] = mClips.try_emplace(name);
        if (isNew)
            entry->second.chunk.reset(
                Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1));
        return entry->second.chunk != nullptr;
    }

    double play(const std::string& name, float volume) override {
        const auto known = mClips.find(name);
        if (known == mClips.end())
            return 0;
        Clip& clip = known->second;
        const Uint64 now = SDL_GetTicks64();
        // A clip started at 1000 ms is refused until 1040 ms, and after that as long as four
        // copies of it are sounding.
        if (!clip.chunk || now < clip.nextStart || voicesOf(clip) >= kVoicesPerClip)
            return 0;
        // The volume belongs to the chunk, so copies that are still sounding take on the new value
        // as well.
        Mix_VolumeChunk(clip.chunk.get(), static_cast<int>(volume * MIX_MAX_VOLUME));
        // Channel -1 asks for any free one; the call fails when all 24 are busy.
        if (Mix_PlayChannel(-1, clip.chunk.get(), 0) < 0)
            return 0;
        clip.nextStart = now + kRetriggerMilliseconds;
        // The length is in bytes of the output format. One second takes 44100 * 2 * 2 = 176400
        // bytes, so a chunk of 88200 bytes lasts 0.5 seconds.
        return static_cast<double>(clip.chunk->alen) / (kSampleRate * kStereo * sizeof(Sint16));
    }

private:
    struct Clip {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        Uint64 nextStart = 0;
    };

    static int voicesOf(const Clip& clip) {
        int voices = 0;
        // A channel can still report its last chunk after it has finished, hence the test for
        // playing first.
        for (int channel = 0; channel < kVoices; ++channel)
            voices += Mix_Playing(channel) && Mix_GetChunk(channel) == clip.chunk.get();
        return voices;
    }

    std::unordered_map<std::string, Clip> mClips;
};

} // namespace

std::unique_ptr<AudioOut> openAudio() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The final 0 allows the device no change of format, which the duration computed in play
        // relies on.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0)
            return std::make_unique<Mixer>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_unique<SilentAudio>();
}

} // namespace tavorin::platform

// Sound output: the device's mixer, and a silent stand-in.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavorin::platform {

class AudioOut {
public:
    virtual ~AudioOut() = default;

    /// Decodes the content of a sound file ahead of its first play, and keeps it under the name. False when
    /// it cannot be played. A name that is already prepared keeps its first sound.
    virtual bool prepare(const std::string& name, std::string_view encoded) = 0;

    /// Starts the sound of that name over whatever is sounding and returns how many seconds it will last.
    /// The voices of one sound are limited, so a request may be dropped; it then lasts 0 seconds, as does a
    /// name that was never prepared.
    virtual double play(const std::string& name, float volume) = 0;
};

class SilentAudio final : public AudioOut {
public:
    bool prepare(const std::string&, std::string_view) override { return true; }
    double play(const std::string&, float) override { return 0; }
};

/// The default sound device, or silence when there is none.
std::unique_ptr<AudioOut> openAudio();

} // namespace tavorin::platform

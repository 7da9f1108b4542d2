// Sound output: the device's mixer, and a silent stand-in.
#pragma once

#include <filesystem>
#include <memory>

namespace tavorin::platform {

class AudioOut {
public:
    virtual ~AudioOut() = default;

    /// Decodes the file ahead of its first play. False when it cannot be played.
    virtual bool prepare(const std::filesystem::path& file) = 0;

    /// Starts the file over whatever is sounding and returns how many seconds it will last. The voices of
    /// one file are limited, so a request may be dropped; it then lasts 0 seconds.
    virtual double play(const std::filesystem::path& file, float volume) = 0;
};

class SilentAudio final : public AudioOut {
public:
    bool prepare(const std::filesystem::path&) override { return true; }
    double play(const std::filesystem::path&, float) override { return 0; }
};

/// The default sound device, or silence when there is none.
std::unique_ptr<AudioOut> openAudio();

} // namespace tavorin::platform

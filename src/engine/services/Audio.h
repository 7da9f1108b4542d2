// Sound clips and the components that play them.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tavorin {

/// Scales every sound that starts from now on. It is 1 at first.
float& listenerVolume();

class AudioClip {
public:
    AudioClip() = default;
    /// Loads the asset at a path that includes its extension. One that is missing is logged and stays silent.
    explicit AudioClip(std::string_view path);

private:
    friend class AudioSource;

    /// Empty for a silent clip.
    std::string mPath;
};

class AudioSource final : public Component {
public:
    /// Plays over whatever is already sounding.
    void playOneShot(const AudioClip& clip, float volume = 1);
    bool playing() const;

private:
    double mSilentFrom = 0;
};

} // namespace tavorin

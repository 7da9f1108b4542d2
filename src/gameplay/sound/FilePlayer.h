// Plays sound files by path on sources that it keeps and reuses.
#pragma once

#include "engine/services/Audio.h"

#include <map>

namespace tavorin {

/// On Android each file has a source of its own, so that a click never waits for one. Elsewhere a file takes
/// the first source of a pool that is silent.
class FilePlayer final : public Component {
public:
    /// Loads the file ahead of its first play.
    void Prepare(const std::string& path) { Find(path); }
    void Play(const std::string& path);

private:
    struct Cached {
        AudioClip clip;
        Ref<AudioSource> source;
    };

    Cached& Find(const std::string& path);
    AudioSource& SilentSource();

    std::map<std::string, Cached> cachedAudios;
    std::vector<Ref<AudioSource>> mAudioSourceList;
};

} // namespace tavorin

/*
 * Finds or loads the clip for a path, then picks a source to play it on. The clip cache and the
 * pool of sources only grow, so a file is loaded once per player.
 */
#include "gameplay/sound/FilePlayer.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Host.h"

namespace tavorin {

FilePlayer::Cached& FilePlayer::Find(const std::string& path) {
    // Inserts an empty entry only if the path is new. Map entries do not move when others are
    // added, so the returned reference stays valid as the cache grows.
    const auto [entry, isNew] = cachedAudios.try_emplace(path);
    if (isNew) {
        entry->second.clip = AudioClip(path);
        if (host().device.isAndroid())
            entry->second.source = node().addChild(path).add<AudioSource>();
    }
    return entry->second;
}

AudioSource& FilePlayer::SilentSource() {
    for (const Ref<AudioSource>& source : mAudioSourceList) {
        if (!source->playing())
            return *source;
    }
    // Reached when every source is busy, so the pool grows to the largest number of sounds that
    // have overlapped.
    return *mAudioSourceList.emplace_back(node().add<AudioSource>());
}

void FilePlayer::Play(const std::string& path) {
    const Cached& cached = Find(path);
    (cached.source ? *cached.source : SilentSource()).playOneShot(cached.clip);
}

} // namespace tavorin

/*
 * Puts the sound setting in front of a FilePlayer on its own node; the setting is read at each
 * call, so a change applies from the next sound.
 */
#include "gameplay/sound/AudioSourcePool.h"

#include "core/stores/DataSetting.h"
#include "gameplay/sound/FilePlayer.h"

namespace tavorin {

void AudioSourcePool::onWake() {
    mPlayer = node().add<FilePlayer>();
}

void AudioSourcePool::PlaySound(const std::string& filePath) {
    if (DataSetting::Instance().GetGameSound())
        mPlayer->Play(defaultPath + filePath);
}

} // namespace tavorin

// Plays files of the sound folder by name while the sound is on. Buttons click through it.
#pragma once

#include "engine/scene/Singleton.h"

namespace tavorin {

class FilePlayer;

class AudioSourcePool final : public Singleton<AudioSourcePool> {
public:
    static constexpr const char* defaultPath = "Sound/";

    void PlaySound(const std::string& filePath);

private:
    void onWake() override;

    Ref<FilePlayer> mPlayer;
};

} // namespace tavorin

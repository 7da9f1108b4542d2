// A second file player with a fixed list of sounds, which does not consult the sound setting. The game
// itself plays nothing through it.
#pragma once

#include "engine/scene/Singleton.h"

namespace tavorin {

class FilePlayer;

class SoundManager final : public Singleton<SoundManager> {
public:
    /// Takes the name without its extension, and ignores one that is not on the list.
    void PlaySound(std::string_view audioFileName);

private:
    void onWake() override;
    void onStart() override;

    Ref<FilePlayer> mPlayer;
};

} // namespace tavorin

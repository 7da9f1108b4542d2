// The sound, music and drag-direction switches.
#pragma once

#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

struct DataSettingSave {
    bool sound = true;
    bool music = true;
    bool dragForward = true;

    template <class Fields>
    void describe(Fields& field) {
        field("sound", sound);
        field("music", music);
        field("dragForward", dragForward);
    }
};

/// Each switch is the player's choice when it changed since the start, else the file's.
std::optional<DataSettingSave> merged(const Versions<DataSettingSave>& versions);

class DataSetting final : public Singleton<DataSetting> {
public:
    bool GetGameSound() const { return save.sound; }
    bool GetGameMusic() const { return save.music; }
    bool GetGameDragMode() const { return save.dragForward; }
    void SetGameSound(bool isOn) { Set(save.sound, isOn); }
    void SetGameMusic(bool isOn) { Set(save.music, isOn); }
    void SetGameDragMode(bool isForward) { Set(save.dragForward, isForward); }

private:
    void onWake() override;
    void Set(bool& flag, bool value);

    DataSettingSave save;
};

} // namespace tavorin

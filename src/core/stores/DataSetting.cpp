/*
 * Loads the three switches at wake, saves them on each change and merges them one by one when the
 * saves open late.
 */
#include "core/stores/DataSetting.h"

#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataSettingSave";

} // namespace

std::optional<DataSettingSave> merged(const Versions<DataSettingSave>& versions) {
    // With music switched off since the start and sound off in the file, both end up off.
    return DataSettingSave{.sound = eachOf(versions, &DataSettingSave::sound, chosen<bool>),
                           .music = eachOf(versions, &DataSettingSave::music, chosen<bool>),
                           .dragForward = eachOf(versions, &DataSettingSave::dragForward, chosen<bool>)};
}

void DataSetting::onWake() {
    const auto saved = GameSaveData::Instance().LoadOrSetAside<DataSettingSave>(kKey);
    if (saved)
        save = *saved;
    mergeAtLateOpen<DataSettingSave>(*this, kKey, save, merged,
                                     [this](const DataSettingSave& record) { save = record; });
    // The defaults are written only when no record was loaded.
    if (!saved)
        GameSaveData::Instance().Save(kKey, save);
}

// flag must be a field of save, since the whole record is written after the change.
void DataSetting::Set(bool& flag, bool value) {
    flag = value;
    GameSaveData::Instance().Save(kKey, save);
}

} // namespace tavorin

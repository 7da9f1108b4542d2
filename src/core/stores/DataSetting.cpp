#include "core/stores/DataSetting.h"

#include "core/records/GameSaveData.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataSettingSave";

} // namespace

void DataSetting::onWake() {
    if (const auto saved = GameSaveData::Instance().LoadOrSetAside<DataSettingSave>(kKey))
        save = *saved;
    else
        GameSaveData::Instance().Save(kKey, save);
}

void DataSetting::Set(bool& flag, bool value) {
    flag = value;
    GameSaveData::Instance().Save(kKey, save);
}

} // namespace tavorin

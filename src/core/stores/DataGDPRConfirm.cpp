#include "core/stores/DataGDPRConfirm.h"

#include "core/records/GameSaveData.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "GDPRConfirm";

} // namespace

void DataGDPRConfirm::onWake() {
    Store(GameSaveData::Instance().LoadOrSetAside<GDPRConfirm>(kKey).value_or(GDPRConfirm()));
}

void DataGDPRConfirm::Store(GDPRConfirm record) {
    gdprConfirm = record;
    GameSaveData::Instance().Save(kKey, gdprConfirm);
}

} // namespace tavorin

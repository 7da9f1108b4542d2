#include "core/stores/DataGDPRConfirm.h"

#include "core/records/GameSaveData.h"

namespace tavorin {

void DataGDPRConfirm::Init() {
    Store(GameSaveData::Instance().LoadOrSetAside<GDPRConfirm>(GDPRConfirmName).value_or(GDPRConfirm()));
}

void DataGDPRConfirm::Store(GDPRConfirm record) {
    gdprConfirm = record;
    Save();
}

void DataGDPRConfirm::Save() const {
    GameSaveData::Instance().Save(GDPRConfirmName, gdprConfirm);
}

} // namespace tavorin

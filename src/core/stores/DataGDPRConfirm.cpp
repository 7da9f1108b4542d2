/*
 * Loads the consent record at waking, keeps it in memory and writes it back on each change, with a
 * merge registered in case the file opens late.
 */
#include "core/stores/DataGDPRConfirm.h"

#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"

namespace tavorin {

std::optional<GDPRConfirm> merged(const Versions<GDPRConfirm>& versions) {
    // For the answer, base true, file false and held true give false: the player changed nothing,
    // so the file decides.
    return GDPRConfirm{.firstShow = versions.file.firstShow && versions.held.firstShow,
                       .agree = eachOf(versions, &GDPRConfirm::agree, chosen<bool>)};
}

void DataGDPRConfirm::Init() {
    gdprConfirm =
        GameSaveData::Instance().LoadOrSetAside<GDPRConfirm>(GDPRConfirmName).value_or(GDPRConfirm());
    // Registered while the record is still as the start made it, before any setter can change it.
    mergeAtLateOpen<GDPRConfirm>(*this, GDPRConfirmName, gdprConfirm, merged,
                                 [this](const GDPRConfirm& record) { gdprConfirm = record; });
    Save();
}

void DataGDPRConfirm::Store(GDPRConfirm record) {
    gdprConfirm = record;
    Save();
}

void DataGDPRConfirm::Save() const {
    GameSaveData::Instance().Save(GDPRConfirmName, gdprConfirm);
}

} // namespace tavorin

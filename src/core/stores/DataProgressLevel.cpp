#include "core/stores/DataProgressLevel.h"

#include "core/levels/DataLevel.h"
#include "core/records/GameSaveData.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataGameLevelsName";

} // namespace

void DataProgressLevel::onWake() {
    mDataGameLevels = GameSaveData::Instance().LoadWhole(kKey, std::vector<DataGameLevel>(kLevelCount));
    makeWhole(mDataGameLevels, kLevelCount);
    Save();
}

void DataProgressLevel::Save() const {
    GameSaveData::Instance().Save(kKey, mDataGameLevels);
}

void DataProgressLevel::CompleteGameLevel(int levelId, int levelStar, int levelScore) {
    completeLevel(mDataGameLevels, levelId, levelStar, levelScore);
    Save();
}

} // namespace tavorin

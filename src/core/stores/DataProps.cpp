#include "core/stores/DataProps.h"

#include "core/records/GameSaveData.h"
#include "core/stores/DataUser.h"
#include "core/stores/Saturating.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "PropLevelBallData";

} // namespace

void DataProps::onWake() {
    propLevelData =
        GameSaveData::Instance().LoadOrSetAside<PropLevelBallData>(kKey).value_or(PropLevelBallData());
    auto mend = [](const char*, int& count) { mendNegativeCount(kKey, count); };
    propLevelData.describe(mend);
    Save();
}

void DataProps::Save() const {
    GameSaveData::Instance().Save(kKey, propLevelData);
}

void DataProps::Add(int& count, int num) {
    count = saturatingAdd(count, num);
    Save();
}

int DataProps::Decrease(int& count, bool isForFree) {
    if (isForFree)
        return 1;
    count = std::max(count, 1) - 1;
    Save();
    return count;
}

void grantReward(RewardType type, int amount) {
    switch (type) {
    case RewardType::None:
        return;
    case RewardType::Diamond:
        return DataUser::Instance().AddUserCoins(amount);
    case RewardType::CutValue:
        return DataProps::Instance().AddBricksCutValue(amount);
    case RewardType::CutRow:
        return DataProps::Instance().AddBricksCutRow(amount);
    case RewardType::Addball:
        return DataProps::Instance().AddBricksAddBalls(amount);
    case RewardType::DoubleLife:
        return DataProps::Instance().AddBricksDoubleLife(amount);
    }
}

} // namespace tavorin

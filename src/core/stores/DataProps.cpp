#include "core/stores/DataProps.h"

#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"
#include "core/stores/DataUser.h"
#include "core/stores/Saturating.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "PropLevelBallData";

} // namespace

std::optional<PropLevelBallData> merged(const Versions<PropLevelBallData>& versions) {
    const auto inHand = [&versions](int PropLevelBallData::*count) {
        return std::max(0, eachOf(versions, count, counted));
    };
    return PropLevelBallData{.cutValue = inHand(&PropLevelBallData::cutValue),
                             .cutRow = inHand(&PropLevelBallData::cutRow),
                             .addBall = inHand(&PropLevelBallData::addBall),
                             .doubleLife = inHand(&PropLevelBallData::doubleLife)};
}

void DataProps::onWake() {
    propLevelData =
        GameSaveData::Instance().LoadOrSetAside<PropLevelBallData>(kKey).value_or(PropLevelBallData());
    auto mend = [](const char*, int& count) { mendNegativeCount(kKey, count); };
    propLevelData.describe(mend);
    mergeAtLateOpen<PropLevelBallData>(*this, kKey, propLevelData, merged,
                                       [this](const PropLevelBallData& record) { propLevelData = record; });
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

void takeBackReward(RewardType type, int amount) {
    DataProps& props = DataProps::Instance();
    // What has been used meanwhile stays used.
    const auto back = [amount](int inHand) { return -std::clamp(amount, 0, std::max(inHand, 0)); };
    switch (type) {
    case RewardType::None:
        return;
    case RewardType::Diamond:
        return DataUser::Instance().TakeBackCoins(amount);
    case RewardType::CutValue:
        return props.AddBricksCutValue(back(props.GetBrickCutValue()));
    case RewardType::CutRow:
        return props.AddBricksCutRow(back(props.GetBrickCutRow()));
    case RewardType::Addball:
        return props.AddBricksAddBalls(back(props.GetAddBalls()));
    case RewardType::DoubleLife:
        return props.AddBricksDoubleLife(back(props.GetDoubleLife()));
    }
}

} // namespace tavorin

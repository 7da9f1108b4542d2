/*
 * Keeps the counts of the four props and pays or takes back rewards. Every change goes through Add
 * or Decrease, which work on a reference to one field of the record and then save the whole. The
 * reward functions at the end send coins to DataUser and find the matching prop methods through
 * propOf, so paying and taking back use the same mapping.
 */
#include "core/stores/DataProps.h"

#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"
#include "core/stores/DataUser.h"
#include "core/stores/Saturating.h"

#include <algorithm>
#include <optional>

namespace tavorin {
namespace {

constexpr std::string_view kKey = "PropLevelBallData";

} // namespace

std::optional<PropLevelBallData> merged(const Versions<PropLevelBallData>& versions) {
    // With 2 at the start, 1 now and 5 in the file, one was used and 4 remain. Uses beyond what
    // the file holds would go below zero, so the result stops at 0.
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
    // describe hands over each field in turn, so a count added there is mended here too.
    auto mend = [](const char*, int& count) { mendNegativeCount(kKey, count); };
    propLevelData.describe(mend);
    mergeAtLateOpen<PropLevelBallData>(*this, kKey, propLevelData, merged,
                                       [this](const PropLevelBallData& record) { propLevelData = record; });
    Save();
}

void DataProps::Save() const {
    GameSaveData::Instance().Save(kKey, propLevelData);
}

// num may be negative, as when takeBackReward lowers a count.
void DataProps::Add(int& count, int num) {
    count = saturatingAdd(count, num);
    Save();
}

int DataProps::Decrease(int& count, bool isForFree) {
    // Returns before the count is touched or saved.
    if (isForFree)
        return 1;
    // Raising to 1 before subtracting keeps the result from going below 0: 3 becomes 2, and 0
    // stays 0.
    count = std::max(count, 1) - 1;
    Save();
    return count;
}

namespace {

/// The prop that a reward adds to: its count in hand, and how to add to it. Coins are no prop.
struct RewardedProp {
    // Pointers to members let one piece of code serve every prop; they are called on the DataProps
    // instance.
    int (DataProps::*inHand)() const;
    void (DataProps::*add)(int);
};

std::optional<RewardedProp> propOf(RewardType type) {
    switch (type) {
    case RewardType::CutValue:
        return RewardedProp{&DataProps::GetBrickCutValue, &DataProps::AddBricksCutValue};
    case RewardType::CutRow:
        return RewardedProp{&DataProps::GetBrickCutRow, &DataProps::AddBricksCutRow};
    case RewardType::Addball:
        return RewardedProp{&DataProps::GetAddBalls, &DataProps::AddBricksAddBalls};
    case RewardType::DoubleLife:
        return RewardedProp{&DataProps::GetDoubleLife, &DataProps::AddBricksDoubleLife};
    case RewardType::None:
    // Both reward functions handle coins before they ask here, and None pays nothing, so neither
    // has a prop.
    case RewardType::Diamond:
        break;
    }
    return std::nullopt;
}

} // namespace

void grantReward(RewardType type, int amount) {
    if (type == RewardType::Diamond)
        return DataUser::Instance().AddUserCoins(amount);
    if (const auto prop = propOf(type))
        (DataProps::Instance().*prop->add)(amount);
}

void takeBackReward(RewardType type, int amount) {
    if (type == RewardType::Diamond)
        return DataUser::Instance().TakeBackCoins(amount);
    if (const auto prop = propOf(type)) {
        // With 5 to take back and 2 in hand, 2 are taken. A negative amount takes nothing, as the
        // clamp starts at 0.
        DataProps& props = DataProps::Instance();
        // What has been used meanwhile stays used.
        const int inHand = std::max((props.*prop->inHand)(), 0);
        (props.*prop->add)(-std::clamp(amount, 0, inHand));
    }
}

} // namespace tavorin

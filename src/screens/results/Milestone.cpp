/*
 * Works out which gift a count of completed levels reaches, and pays it. Milestone::at finds the
 * place in the block and loads the block's two gifts, giftHere picks the one at a mark, and the
 * gift grants itself. Skins go to DataTheme, the rest through rewardOf, which the undo uses too,
 * so that it takes back just what was paid.
 */
#include "screens/results/Milestone.h"

#include "core/levels/DataLevel.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataProps.h"
#include "core/stores/DataTheme.h"

#include <utility>

namespace tavorin {

namespace {

/// What a gift of coins or of a prop pays; a prop gift is one of it, whatever its value.
std::pair<RewardType, int> rewardOf(const MilestoneGift& gift) {
    switch (gift.type) {
    case DataLevelGift::kCutValue:
        return {RewardType::CutValue, 1};
    case DataLevelGift::kCutRow:
        return {RewardType::CutRow, 1};
    case DataLevelGift::kAddBall:
        return {RewardType::Addball, 1};
    case DataLevelGift::kDoubleLife:
        return {RewardType::DoubleLife, 1};
    // A skin must not get here, as its value would be paid out as coins; both callers turn it
    // aside first.
    default:
        return {RewardType::Diamond, gift.value};
    }
}

} // namespace

void MilestoneGift::grant() const {
    if (isSkin())
        return DataTheme::Instance().UnlockLevelTheme(value);
    const auto [reward, amount] = rewardOf(*this);
    grantReward(reward, amount);
}

void MilestoneGift::grantOnReaching(int completedLevels) const {
    grant();
    if (isSkin())
        return;
    DataProgressLevel::Instance().UndoAtLateOpenWhereReached(completedLevels, [gift = *this] {
        const auto [reward, amount] = rewardOf(gift);
        takeBackReward(reward, amount);
    });
}

Milestone Milestone::at(int completedLevels, bool firstClear) {
    // A first clear at 20 gives place 20 in the block from 0, while a replay at 20 gives place 0
    // in the block from 20. A count of 0 ends no block, or the block would start at -20.
    const bool endsBlock = firstClear && completedLevels > 0 && completedLevels % kFullMark == 0;
    const int place = endsBlock ? kFullMark : completedLevels % kFullMark;
    const int blockStart = completedLevels - place;
    const DataLevelGift& gifts = DataConfig::Instance().GetlevelGift(blockStart / kLevelsPerPack,
                                                                     blockStart % kLevelsPerPack / kFullMark);
    return {place, {gifts.mTypeHalf, gifts.mValueHalf}, {gifts.mTypeFull, gifts.mValueFull}};
}

std::optional<MilestoneGift> Milestone::giftHere() const {
    if (relativeFinishLevel == kHalfMark)
        return half;
    if (relativeFinishLevel == kFullMark)
        return full;
    return std::nullopt;
}

} // namespace tavorin

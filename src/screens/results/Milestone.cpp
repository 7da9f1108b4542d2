#include "screens/results/Milestone.h"

#include "core/levels/DataLevel.h"
#include "core/stores/DataProps.h"
#include "core/stores/DataTheme.h"
#include "core/stores/DataUser.h"

namespace tavorin {

void MilestoneGift::grant() const {
    switch (type) {
    case DataLevelGift::kCoins:
        return DataUser::Instance().AddUserCoins(value);
    case DataLevelGift::kCutValue:
        return DataProps::Instance().AddBricksCutValue(1);
    case DataLevelGift::kCutRow:
        return DataProps::Instance().AddBricksCutRow(1);
    case DataLevelGift::kAddBall:
        return DataProps::Instance().AddBricksAddBalls(1);
    case DataLevelGift::kDoubleLife:
        return DataProps::Instance().AddBricksDoubleLife(1);
    case DataLevelGift::kSkin:
        return DataTheme::Instance().UnlockLevelTheme(value);
    }
}

Milestone Milestone::at(int completedLevels, bool firstClear) {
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

// Where a win stands in its block of twenty levels, and the gift that it reaches.
#pragma once

#include "core/stores/DataConfig.h"

#include <optional>

namespace tavorin {

struct MilestoneGift {
    /// A DataLevelGift::Type.
    int type = DataLevelGift::kCoins;
    int value = 0;

    bool isSkin() const { return type == DataLevelGift::kSkin; }
    /// How many coins, props or skins it is.
    int amount() const { return isSkin() ? 1 : value; }
    void grant() const;
    /// Grants what a first clear reached at this count of completed levels. Should the saves open late with
    /// the file's levels at the count already, the file paid it as well, and it is taken back as far as it is
    /// still in hand; a skin is owned either way.
    void grantOnReaching(int completedLevels) const;
};

struct Milestone {
    static constexpr int kHalfMark = 10;
    static constexpr int kFullMark = 20;

    /// For the leading count of completed levels after the win. A first clear that ends a block still
    /// stands in that block, at its full mark.
    static Milestone at(int completedLevels, bool firstClear);

    /// None unless the place is one of the two marks.
    std::optional<MilestoneGift> giftHere() const;

    /// From 0 to kFullMark.
    int relativeFinishLevel = 0;
    MilestoneGift half;
    MilestoneGift full;
};

} // namespace tavorin

// The milestone gifts: one halfway through each block of twenty levels and one at its end.
#pragma once

#include "engine/scene/Singleton.h"

namespace tavorin {

struct DataLevelGift {
    /// The value is the number of coins or the skin's id; a prop always comes singly.
    enum Type : int { kCoins, kCutValue, kCutRow, kAddBall, kDoubleLife, kSkin };

    int mTypeHalf = kCoins;
    int mValueHalf = 0;
    int mTypeFull = kCoins;
    int mValueFull = 0;
};

class DataConfig final : public Singleton<DataConfig> {
public:
    void Init();

    /// For a block of twenty within a hundred levels. Past the end, the last row.
    const DataLevelGift& GetlevelGift(int mode, int indexRange) const;

private:
    void onWake() override { Init(); }

    std::vector<DataLevelGift> dataLevelGiftList;
};

} // namespace tavorin

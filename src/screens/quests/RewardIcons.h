// One picture for each kind of reward, all in one place, of which one is shown.
#pragma once

#include "core/Define.h"
#include "engine/scene/Node.h"

namespace tavorin {

struct RewardIcons {
    /// None for a type that is no reward.
    void Show(RewardType type) const {
        mDiamond->setActive(type == RewardType::Diamond);
        mCutValue->setActive(type == RewardType::CutValue);
        mCutRow->setActive(type == RewardType::CutRow);
        mAddBall->setActive(type == RewardType::Addball);
        mDoubleLife->setActive(type == RewardType::DoubleLife);
    }

    Ref<Node> mDiamond;
    Ref<Node> mCutValue;
    Ref<Node> mCutRow;
    Ref<Node> mAddBall;
    Ref<Node> mDoubleLife;
};

} // namespace tavorin

#include "screens/quests/UITipAchievement.h"

#include "core/stores/DataProps.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "platform/Host.h"

namespace tavorin {

void UITipAchievement::SetContent(RewardType type, int rewardValue) {
    mType = type;
    mValue = rewardValue;
    mLockWatch->setActive(false);
    mWatchVideo->setActive(true);
    mRewardText->setText("+ " + std::to_string(mValue));
    mRewardIcons.Show(mType);
    if (mType == RewardType::Diamond)
        afterCloseCallback = handler(*UIControl::gUIControl, &UIControl::UpdateCionsCount);
}

void UITipAchievement::WatchVideo() {
    if (!host().device.isAndroid() || *mDoubled)
        return;
    // LATER video
}

void UITipAchievement::ShowDoubled() {
    mLockWatch->setActive(true);
    mRewardText->setText("+ " + std::to_string(2LL * mValue));
}

} // namespace tavorin

/*
 * Shows a reward and grants the same amount once more when a video ends. The video's callback
 * carries its own copies of type and value, so it can pay without the dialog, which it touches
 * only while that is still shown.
 */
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
    UIControl::gUIControl->ShowVideoToPay(
        [dialog = Ref<UITipAchievement>(this), doubled = mDoubled, type = mType, value = mValue] {
            // Marked before paying, so that of two videos asked for only the first to end pays.
            if (std::exchange(*doubled, true))
                return;
            grantReward(type, value);
            if (dialog && dialog->IsShow())
                dialog->ShowDoubled();
            else
                UIControl::gUIControl->UpdateCionsCount();
        });
}

void UITipAchievement::ShowDoubled() {
    mLockWatch->setActive(true);
    // Doubled as long long, since twice a large int could overflow.
    mRewardText->setText("+ " + std::to_string(2LL * mValue));
}

} // namespace tavorin

// Shows the reward of a quest that was just claimed, and offers to double it for a video.
#pragma once

#include "core/views/UIFloatDialog.h"
#include "screens/quests/RewardIcons.h"

namespace tavorin {

class Text;

class UITipAchievement final : public UIFloatDialog {
public:
    /// The reward has been paid already.
    void SetContent(RewardType type, int rewardValue);
    void WatchVideo();

    Ref<Text> mRewardText;
    Ref<Node> mWatchVideo;
    /// Covers the video button once it is used.
    Ref<Node> mLockWatch;
    RewardIcons mRewardIcons;

private:
    void ShowDoubled();

    RewardType mType = RewardType::None;
    int mValue = 0;
    /// Shared with the videos that were asked for, which may end after the dialog is gone.
    std::shared_ptr<bool> mDoubled = std::make_shared<bool>(false);
};

void buildAchievement(UITipAchievement& dialog);

} // namespace tavorin

// One row of the quest list: what the quest gives, how far it is, and the button that claims it.
#pragma once

#include "core/stores/DataQuest.h"
#include "core/views/UIItem.h"
#include "screens/quests/RewardIcons.h"

namespace tavorin {

class Text;

class UIQuestItem final : public UIItem {
public:
    static UIQuestItem& Create(Node& parent);

    void SetData(int completeStar, const DataQuestItem& data);
    /// Makes the row draw itself when it is next in view.
    void UpdateData() { mCanUpdate = true; }
    void UpdateState(bool show) override;
    /// Pays a claimable quest, once.
    void GetGift();

    Ref<Text> mQuestName;
    Ref<Text> mProcessText;
    Ref<Text> mStarText;
    /// The bar's fill, which is as wide as its parent when the quest is reached.
    Ref<Node> mProcessTransform;
    RewardIcons mRewardIcons;
    Ref<Text> mRewardText;
    /// The looks of a locked, a claimable and a claimed quest.
    Ref<Node> mLock;
    Ref<Node> mUnlockNotGet;
    Ref<Node> mUnlockGot;

private:
    void ShowLook();

    int mId = 0;
    QuestState mState = QuestState::Locked;
    int destinationStar = 0;
    int mCompleteStar = 0;
    RewardType mType = RewardType::None;
    int mValue = 0;
    bool mCanUpdate = false;
};

void buildQuestItem(UIQuestItem& item);

} // namespace tavorin

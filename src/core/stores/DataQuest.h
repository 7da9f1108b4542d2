// The star quests: each opens at a total of stars and can then be claimed once.
#pragma once

#include "core/Define.h"
#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

enum class QuestState { Locked, Claimable, Claimed };

struct DataQuestItem {
    constexpr DataQuestItem() = default;
    constexpr DataQuestItem(int id, int star, RewardType type, int rewardValue)
        : mId(id), mStarNum(star), mRewardType(type), mRewardValue(rewardValue) {}

    int mId = 0;
    QuestState mState = QuestState::Locked;
    int mStarNum = 0;
    RewardType mRewardType = RewardType::None;
    int mRewardValue = 0;

    template <class Fields>
    void describe(Fields& field) {
        field("mId", mId);
        field("mState", mState);
        field("mStarNum", mStarNum);
        field("mRewardType", mRewardType);
        field("mRewardValue", mRewardValue);
    }
};

/// A quest open or claimed in either version is so; its threshold and reward are the file's.
std::optional<std::vector<DataQuestItem>> merged(const Versions<std::vector<DataQuestItem>>& versions);

/// Once saved, a player's thresholds and rewards are kept whatever later versions offer.
class DataQuest final : public Singleton<DataQuest> {
public:
    /// Opens the quests that the player's stars have reached first.
    const std::vector<DataQuestItem>& GetQuestList();
    void UpdateStarState(int totalStar);
    /// Marks the quest as claimed. The caller grants the reward.
    void SetGetGift(int id);
    /// Grants a claimable quest's reward and marks it claimed: whether it was claimable. A claimed quest pays
    /// nothing.
    bool ClaimGift(int id);
    /// Answers from the states as they were last refreshed.
    bool CanGetGift() const;

private:
    void onWake() override;
    void Save() const;

    std::vector<DataQuestItem> dataQuestList;
};

} // namespace tavorin

/*
 * Keeps the star quests and moves each from locked to claimable to claimed. GetQuestList refreshes
 * the states from the player's stars, and ClaimGift pays a claimable quest through grantReward and
 * marks it. Quests are found by their position in the list, so ids are renumbered whenever a list
 * is loaded or merged. A claim made before the saves open late is checked against the file, so
 * that the reward is not paid twice.
 */
#include "core/stores/DataQuest.h"

#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataProps.h"
#include "engine/services/Log.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataQuest";

using enum RewardType;
// Each row holds the id, the stars needed, the reward and its amount. These are the defaults for
// loading; a saved list keeps its own values.
constexpr std::array<DataQuestItem, 15> kQuests{{
    {0, 50, Diamond, 50},
    {1, 100, DoubleLife, 1},
    {2, 200, Addball, 1},
    {3, 300, CutRow, 1},
    {4, 400, CutValue, 1},
    {5, 500, Diamond, 100},
    {6, 600, DoubleLife, 1},
    {7, 900, Addball, 1},
    {8, 1200, CutRow, 1},
    {9, 1500, CutValue, 1},
    {10, 1800, Diamond, 200},
    {11, 2100, DoubleLife, 1},
    {12, 2400, Addball, 1},
    {13, 2700, CutRow, 1},
    {14, 3000, CutValue, 1},
}};

} // namespace

std::optional<std::vector<DataQuestItem>> merged(const Versions<std::vector<DataQuestItem>>& versions) {
    const std::vector<DataQuestItem>& file = versions.file;
    const std::vector<DataQuestItem>& held = versions.held;
    // The longer list is the base, so quests that only one version has are kept.
    std::vector<DataQuestItem> quests = file.size() < held.size() ? held : file;
    // The enum's order makes the greater state the later one, so a claimed quest cannot become
    // claimable again by merging.
    for (std::size_t id = 0; id < std::min(file.size(), held.size()); ++id)
        quests[id].mState = std::max(file[id].mState, held[id].mState);
    return quests;
}

void DataQuest::onWake() {
    dataQuestList = GameSaveData::Instance().LoadWhole(kKey, std::vector(kQuests.begin(), kQuests.end()));
    // A claim goes by the id, so a damaged one could be claimed for ever.
    for (int id = 0; DataQuestItem & quest : dataQuestList) {
        quest.mId = id++;
        // Granting a negative reward would take props or coins away from the player.
        mendNegativeCount(kKey, quest.mRewardValue);
    }
    mergeAtLateOpen<std::vector<DataQuestItem>>(*this, kKey, dataQuestList, merged,
                                                [this](std::vector<DataQuestItem> quests) {
                                                    // The merged list carries ids from the file, so it
                                                    // needs the same renumbering as at wake.
                                                    for (int id = 0; DataQuestItem & quest : quests)
                                                        quest.mId = id++;
                                                    dataQuestList = std::move(quests);
                                                });
    Save();
}

void DataQuest::Save() const {
    GameSaveData::Instance().Save(kKey, dataQuestList);
}

const std::vector<DataQuestItem>& DataQuest::GetQuestList() {
    UpdateStarState(DataProgressLevel::Instance().GetStars());
    return dataQuestList;
}

void DataQuest::UpdateStarState(int totalStar) {
    for (DataQuestItem& quest : dataQuestList) {
        // Only locked quests change, so a lower total later closes nothing and claimed ones stay
        // claimed. With 120 stars the quests at 50 and 100 open, and the one at 200 stays locked.
        if (quest.mState == QuestState::Locked && quest.mStarNum <= totalStar)
            quest.mState = QuestState::Claimable;
    }
    Save();
}

void DataQuest::SetGetGift(int id) {
    // A negative id turns into a huge index, so at() throws for it just as for one past the end.
    dataQuestList.at(static_cast<std::size_t>(id)).mState = QuestState::Claimed;
    Save();
}

bool DataQuest::ClaimGift(int id) {
    const auto index = static_cast<std::size_t>(id);
    // The unsigned index lets one comparison refuse both negative ids and those past the end.
    if (index >= dataQuestList.size() || dataQuestList[index].mState != QuestState::Claimable)
        return false;
    // A copy, because the callback below may run after the list has been replaced and still needs
    // this reward.
    const DataQuestItem quest = dataQuestList[index];
    grantReward(quest.mRewardType, quest.mRewardValue);
    SetGetGift(id);
    // Claimed in the file already, in its last moments: paid once.
    replayAtLateOpen<std::vector<DataQuestItem>>(
        *this, kKey,
        [index](const std::vector<DataQuestItem>& file) {
            // True means that the payment stands: the file lacks the quest or has not claimed it.
            // Otherwise the reward is taken back, as far as it is still in hand.
            return index >= file.size() || file[index].mState != QuestState::Claimed;
        },
        [quest](const std::vector<DataQuestItem>& /*file*/) {
            takeBackReward(quest.mRewardType, quest.mRewardValue);
        });
    return true;
}

bool DataQuest::CanGetGift() const {
    // The list is searched in order, so the id logged is that of the first claimable quest.
    // Nothing is refreshed or saved here.
    const auto first = std::ranges::find(dataQuestList, QuestState::Claimable, &DataQuestItem::mState);
    if (first == dataQuestList.end())
        return false;
    Log::info("I = " + std::to_string(first->mId));
    return true;
}

} // namespace tavorin

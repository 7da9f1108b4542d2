/*
 * Builds the quest rows once and afterwards only gives them new data. CreateItems makes one row
 * for each quest in the list's own order; BeforeShow sorts the quests and hands them to the rows
 * from the top, and ShowMerged refreshes the same quests without moving them. Rows and quests are
 * matched by index alone, so mQuestItemList and mAllQuests must stay in step.
 */
#include "screens/quests/UIQuest.h"

#include "core/stores/DataProgressLevel.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "screens/levels/UILevel.h"
#include "screens/lists/PagedList.h"
#include "screens/quests/UIQuestItem.h"

#include <algorithm>

namespace tavorin {

std::vector<DataQuestItem> UIQuest::SortList(std::vector<DataQuestItem> datalist) {
    // The sort is stable: claimed, locked, claimable, locked with ids 0, 1, 2, 3 come out as 2, 1,
    // 3, 0.
    std::ranges::stable_sort(datalist, {}, [](const DataQuestItem& quest) {
        return quest.mState == QuestState::Claimable ? 0 : quest.mState == QuestState::Locked ? 1 : 2;
    });
    return datalist;
}

void UIQuest::onWake() {
    UIFloatDialog::onWake();
    mScrollController->SetMaxPageNum(1);
}

void UIQuest::InitWidgets() {
    setActive(true);
    CreateItems();
    setActive(false);
}

void UIQuest::CreateItems() {
    mAllQuests = DataQuest::Instance().GetQuestList();
    const int stars = DataProgressLevel::Instance().GetStars();
    for (const DataQuestItem& quest : mAllQuests) {
        UIQuestItem& row = UIQuestItem::Create(*mScrollController->GetPages().front());
        row.SetData(stars, quest);
        mQuestItemList.emplace_back(row);
    }
}

void UIQuest::Show(bool playAnim) {
    if (!IsShow())
        UIFloatDialog::Show(playAnim);
}

void UIQuest::BeforeShow() {
    mScrollController->SetPageNum(1);
    mAllQuests = SortList(DataQuest::Instance().GetQuestList());
    const int stars = DataProgressLevel::Instance().GetStars();
    mStar->setNumber(stars);
    for (std::size_t index = 0; index < std::min(mQuestItemList.size(), mAllQuests.size()); ++index) {
        mQuestItemList[index]->SetData(stars, mAllQuests[index]);
        mQuestItemList[index]->UpdateData();
    }
    mScrollController->LocateTargetVerticalItem(0, 0, false, false);
    // Asked when the list closes, so that gifts claimed while it was shown count.
    afterCloseCallback = [] {
        UIControl::gUIControl->uiLevel->mTipGetGift->setActive(DataQuest::Instance().CanGetGift());
    };
}

void UIQuest::ShowMerged() {
    const std::vector<DataQuestItem>& quests = DataQuest::Instance().GetQuestList();
    const int stars = DataProgressLevel::Instance().GetStars();
    mStar->setNumber(stars);
    for (std::size_t index = 0; index < std::min(mQuestItemList.size(), mAllQuests.size()); ++index) {
        // The id is the index into the quest list. A negative one becomes a huge number in the
        // cast, so it fails the check below and the row keeps its old quest.
        const auto id = static_cast<std::size_t>(mAllQuests[index].mId);
        if (id < quests.size())
            mAllQuests[index] = quests[id];
        mQuestItemList[index]->SetData(stars, mAllQuests[index]);
        mQuestItemList[index]->UpdateData();
    }
    mScrollController->SetVerticalItemsVisible();
}

} // namespace tavorin

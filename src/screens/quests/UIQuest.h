// The list of star quests. It opens like any pop-up, but the scene keeps it and shows it again and again.
#pragma once

#include "core/stores/DataQuest.h"
#include "core/views/UIFloatDialog.h"

namespace tavorin {

class Text;
class UIQuestItem;
class UIScrollRectVerticalController;

class UIQuest final : public UIFloatDialog {
public:
    /// Claimable quests, then locked ones, then claimed ones; each group keeps its order.
    static std::vector<DataQuestItem> SortList(std::vector<DataQuestItem> datalist);

    void InitWidgets() override;
    /// Does nothing while the list is shown.
    void Show(bool playAnim) override;
    void BeforeShow() override;
    /// While shown: each row's quest, as a late open of the saves merged it, in the order shown.
    void ShowMerged();

    Ref<Text> mStar;
    Ref<UIScrollRectVerticalController> mScrollController;
    /// From the top. Which quest a row shows changes from one show to the next.
    std::vector<Ref<UIQuestItem>> mQuestItemList;

private:
    void onWake() override;
    void Dismiss() override { setActive(false); }
    void CreateItems();

    std::vector<DataQuestItem> mAllQuests;
};

void buildQuest(UIQuest& dialog);

} // namespace tavorin

/*
 * Keeps the grid of skins in step with the theme store. Waking unlocks the skins earned by levels,
 * InitWidgets makes a cell per skin, and each show hands the stored states to the cells. Cells,
 * stored states and prices share the skin id as their index, so their orders must agree.
 */
#include "screens/skins/UISkin.h"

#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataTheme.h"
#include "core/stores/DataUser.h"
#include "core/theme/Widgets.h"
#include "gameplay/control/UIControl.h"
#include "screens/lists/PagedList.h"
#include "screens/skins/UISkinItem.h"

namespace tavorin {
namespace {

constexpr int kRowsAboveSelection = 2;

} // namespace

void UISkin::onWake() {
    mScrollController->SetMaxPageNum(1);
    CheckSkinUnlock();
}

void UISkin::CheckSkinUnlock() {
    const int completed = DataProgressLevel::Instance().GetGameModeLevelCompleteProgress(0);
    for (int id = 0; const SkinPrice& skin : DataTheme::GetSkinPrices()) {
        // A negative price is a count of levels: -20 unlocks once 20 are completed. The kind is
        // tested first, since the comparison alone would also pass for free and coin skins.
        if (unlockOf(skin.price) == SkinUnlock::Levels && completed >= -skin.price)
            DataTheme::Instance().UnlockLevelTheme(id);
        ++id;
    }
}

void UISkin::InitWidgets() {
    setActive(true);
    CreateItems();
    setActive(false);
}

void UISkin::CreateItems() {
    for (int id = 0; id < std::ssize(DataTheme::Instance().GetDataThemes()); ++id) {
        // Needs a page to exist already, as front() is not defined on an empty list.
        UISkinItem& item = UISkinItem::Create(*mScrollController->GetPages().front());
        item.SetData(id);
        mSkinItemList.emplace_back(item);
    }
}

void UISkin::BeforeShow() {
    UpdateCoinsNum();
    mScrollController->SetPageNum(1);
    TakeStates();
    // Must follow TakeStates, which finds the selected index. With three columns, skin 7 is in row
    // 2, counted from 0.
    mScrollController->LocateTargetVerticalItem(mCurrentThemeIndex / kColumns, kRowsAboveSelection, false,
                                                false);
}

void UISkin::ShowMerged() {
    UpdateCoinsNum();
    TakeStates();
    mScrollController->SetVerticalItemsVisible();
}

void UISkin::TakeStates() {
    mAllThemes = DataTheme::Instance().GetDataThemes();
    for (std::size_t id = 0; id < std::min(mSkinItemList.size(), mAllThemes.size()); ++id) {
        mSkinItemList[id]->UpdateData(mAllThemes[id]);
        if (mAllThemes[id] == DataTheme::kSelected) {
            mCurrentThemeIndex = static_cast<int>(id);
            mSelectedItem = mSkinItemList[id];
        }
    }
}

void UISkin::UpdateCoinsNum() {
    mCoin->setText(theme::balanceWithPlus(DataUser::Instance().GetUserData().coins));
}

void UISkin::UpdateSelectedItem(UISkinItem& item) {
    // Selecting the same cell again must not turn it back to owned.
    if (mSelectedItem && mSelectedItem != &item)
        mSelectedItem->Unselect();
    mSelectedItem = item;
}

void UISkin::AddStars() {
    UIControl::gUIControl->ShowVideoAddStars();
}

} // namespace tavorin

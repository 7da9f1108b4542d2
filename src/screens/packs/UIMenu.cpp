/*
 * Makes one card per pack up front and refills the cards from the stores each time the screen is
 * about to show. The cards all sit on the list's single page. Every card leads to level select
 * through the same callback, which is not told which card was tapped.
 */
#include "screens/packs/UIMenu.h"

#include "core/stores/DataProgress.h"
#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "screens/levels/UILevel.h"
#include "screens/lists/PagedList.h"
#include "screens/packs/UIMenuItem.h"
#include "screens/skins/UISkin.h"

namespace tavorin {

void UIMenu::onWake() {
    mScrollController->SetMaxPageNum(1);
}

void UIMenu::InitWidgets() {
    // The cards go onto the front page of the list, which onWake() asks for, so the screen is
    // active while they are made and hidden again afterwards.
    setActive(true);
    CreateItems();
    setActive(false);
}

void UIMenu::CreateItems() {
    // Appends without clearing, so a second run would double the cards.
    for (int pack = 0; pack < kPackCount; ++pack) {
        UIMenuItem& item = UIMenuItem::Create(*mScrollController->GetPages().front());
        item.SetClickCallback(handler(*this, &UIMenu::MenuItemClickCallback));
        mMenuItemList.emplace_back(item);
    }
}

void UIMenu::BeforeShow() {
    UpdateCoinsNum();
    mScrollController->SetPageNum(1);
    DataProgress& progress = DataProgress::Instance();
    const auto& packs = progress.GetDataGameModes();
    const auto stars = progress.GetGameModeStarsList();
    const int finished = progress.GetAllGameLevelCompleteProgress();
    for (std::size_t index = 0; index < mMenuItemList.size(); ++index)
        mMenuItemList[index]->UpdateData(packs.at(index), stars.at(index), finished);
    mScrollController->LocateTargetVerticalItem(0, 0, false, false);
}

void UIMenu::UpdateCoinsNum() {
    mCoin->setNumber(DataUser::Instance().GetUserData().coins);
}

void UIMenu::MenuItemClickCallback() {
    JumpTo(*UIControl::gUIControl->uiLevel);
}

void UIMenu::BackKey() {
    // The back key does nothing here while a dialog is open above the screen.
    if (floatSonDialog.empty())
        JumpTo(*UIControl::gUIControl->uiLevel);
}

void UIMenu::ShowOption() {
    UIControl::gUIControl->ShowOption();
}

void UIMenu::ShowSkin() {
    SetSonDialog(*UIControl::gUIControl->uiSkin);
    Close(false);
}

void UIMenu::AddStars() {
    UIControl::gUIControl->ShowVideoAddStars();
}

} // namespace tavorin

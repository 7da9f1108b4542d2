// The skin screen: every ball skin in a grid, to unlock and to wear.
#pragma once

#include "core/views/UIDialog.h"

namespace tavorin {

class Text;
class UIScrollRectController;
class UISkinItem;

class UISkin final : public UIDialog {
public:
    static constexpr int kColumns = 3;

    void InitWidgets() override;
    void BeforeShow() override;
    /// While shown: the store's skins and coins, as a late open of the saves merged them, where the list
    /// stands.
    void ShowMerged();

    void UpdateCoinsNum();
    /// The cell that was selected until now shows as owned.
    void UpdateSelectedItem(UISkinItem& item);
    void AddStars();

    Ref<Text> mCoin;
    Ref<UIScrollRectController> mScrollController;
    /// By skin id.
    std::vector<Ref<UISkinItem>> mSkinItemList;

private:
    void onWake() override;
    void DoAfterClose() override { leaveToSonOrParent(false); }
    /// Gives the player every skin whose levels are completed.
    static void CheckSkinUnlock();
    void CreateItems();
    void TakeStates();

    std::vector<int> mAllThemes;
    int mCurrentThemeIndex = 0;
    Ref<UISkinItem> mSelectedItem;
};

void buildSkin(UISkin& screen);

} // namespace tavorin

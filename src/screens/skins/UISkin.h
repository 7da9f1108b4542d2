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

    std::vector<int> mAllThemes;
    int mCurrentThemeIndex = 0;
    Ref<UISkinItem> mSelectedItem;
};

void buildSkin(UISkin& screen);

} // namespace tavorin

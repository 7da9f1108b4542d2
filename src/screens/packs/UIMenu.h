// The pack menu: the levels in ten packs of a hundred, each with its stars. Nothing opens it yet.
#pragma once

#include "core/views/UIDialog.h"

namespace tavorin {

class Text;
class UIMenuItem;
class UIScrollRectVerticalController;

class UIMenu final : public UIDialog {
public:
    void InitWidgets() override;
    void BeforeShow() override;
    void BackKey() override;

    void UpdateCoinsNum();
    void UpdateElementState() {}
    void MenuItemClickCallback();
    void ShowOption();
    void ShowSkin();
    void AddStars();

    Ref<Text> mStar;
    Ref<Text> mCoin;
    Ref<UIScrollRectVerticalController> mScrollController;
    std::vector<Ref<UIMenuItem>> mMenuItemList;

private:
    void onWake() override;
    void CreateItems();
};

void buildMenu(UIMenu& screen);

} // namespace tavorin

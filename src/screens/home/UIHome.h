// The home screen: the way to the levels, the options and the video offers.
#pragma once

#include "core/views/UIDialog.h"

namespace tavorin {

class Text;

class UIHome final : public UIDialog {
public:
    void BeforeShow() override { UpdateCoinsNum(); }
    void BackKey() override;
    void UpdateCoinsNum();

    void ShowLevel();
    void ShowOption();
    void AddStars();
    void WatchAds();

    Ref<Text> mCoin;
};

void buildHome(UIHome& screen);

} // namespace tavorin

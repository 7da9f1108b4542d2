// The how-to-play guide, with one page for each tab.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class ScrollView;

class UITipGuide final : public UIFloatDialog {
public:
    void OnClickTab(int index);
    void AfterShow() override;

    std::vector<Ref<Node>> mTabs;
    /// They stand still while the dialog opens.
    std::vector<Ref<ScrollView>> mScrollRects;

private:
    void onWake() override;
    void SetScrolling(bool enabled);
};

void buildGuide(UITipGuide& dialog);

} // namespace tavorin

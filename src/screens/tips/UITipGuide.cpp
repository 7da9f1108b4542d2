/*
 * Switches pages by activating the one at the tapped index and deactivating the others, and holds
 * the scroll views disabled from waking until AfterShow.
 */
#include "screens/tips/UITipGuide.h"

#include "engine/ui/ScrollView.h"

namespace tavorin {

void UITipGuide::onWake() {
    UIFloatDialog::onWake();
    SetScrolling(false);
}

void UITipGuide::AfterShow() {
    SetScrolling(true);
}

void UITipGuide::SetScrolling(bool enabled) {
    for (const Ref<ScrollView>& view : mScrollRects)
        view->setEnabled(enabled);
}

void UITipGuide::OnClickTab(int index) {
    for (int tab = 0; const Ref<Node>& page : mTabs)
        page->setActive(tab++ == index);
}

} // namespace tavorin

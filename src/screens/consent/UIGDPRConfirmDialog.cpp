/*
 * Wires the two consent buttons and holds the scroll area still until the dialog is shown, when it
 * also clears the first-show flag.
 */
#include "screens/consent/UIGDPRConfirmDialog.h"

#include "core/stores/DataGDPRConfirm.h"
#include "engine/ui/ScrollView.h"

namespace tavorin {

void UIGDPRConfirmDialog::onWake() {
    UIFloatDialog::onWake();
    mScrollRect->setEnabled(false);
    SetBtnOnClick(mDisagreeBtn, handler(*this, &UIGDPRConfirmDialog::ClickDisagree));
    SetBtnOnClick(mAgreeBtn, handler(*this, &UIGDPRConfirmDialog::ClickAgree));
}

void UIGDPRConfirmDialog::AfterShow() {
    DataGDPRConfirm::Instance().SetGDPRFirstShow(false);
    mScrollRect->setEnabled(true);
}

void UIGDPRConfirmDialog::Answer(bool agree) {
    // The choice goes into the store before the dialog closes.
    DataGDPRConfirm::Instance().SetGDPRAgreeState(agree);
    Close(true);
}

} // namespace tavorin

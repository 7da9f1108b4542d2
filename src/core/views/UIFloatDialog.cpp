#include "core/views/UIFloatDialog.h"

#include "core/views/UIButton.h"

namespace tavorin {

void UIFloatDialog::onWake() {
    for (const Ref<UIButton>& button : mCloseBtn)
        SetBtnOnClick(button, handler(*this, &UIFloatDialog::CloseForBtn));
}

void UIFloatDialog::JumpTo(ZQ::ZQView& targetdialog) {
    if (!floatParentDialog || IsClosing())
        return;
    // The parent is looked up when the time comes: it may have handed this pop-up on by then.
    JumpToCallback = guarded(targetdialog, [this, &targetdialog] {
        if (floatParentDialog)
            floatParentDialog->JumpTo(targetdialog);
    });
    const std::vector<Ref<ZQView>> siblings = floatParentDialog->GetFloatSonDialog();
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        if (*sibling)
            (*sibling)->CloseToJump(*sibling == this);
    }
}

} // namespace tavorin

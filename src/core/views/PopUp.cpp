/*
 * Links a pop-up to the view it opens over and unlinks it on closing. Both ways of closing sign
 * out first, so the callbacks already find the top view moved back, and dismiss the pop-up last.
 */
#include "core/views/PopUp.h"

#include "core/views/CurrentTopDialog.h"
#include "core/views/UIDialog.h"
#include "engine/services/Log.h"

namespace tavorin {

template <class Base>
void PopUp<Base>::MakeRelationship() {
    // With no view on top the pop-up gets no parent here, and a view already on top is not made
    // its own child.
    if (ZQ::ZQView* top = CurrentTopDialog::Instance().mCurrentTopDialog.get(); top && top != this) {
        Log::info("CurrentTopDialog.Instance.mCurrentTopDialog = " + top->node().name() + " (" +
                  typeName(typeid(*top)) + ")");
        top->SignInFloatSonDialog(*this);
    }
    Base::MakeRelationship();
}

template <class Base>
void PopUp<Base>::signOut() {
    // The parent gets the children before it loses this one, so that it never resumes in between.
    if (floatParentDialog) {
        this->handPopUpsTo(*floatParentDialog);
        floatParentDialog->SignOutFloatSonDialog(*this);
    }
    // The top moves only if it was this view. The parent may have just received this one's
    // children, so its topmost view takes over, not the parent itself.
    if (Ref<ZQ::ZQView>& top = CurrentTopDialog::Instance().mCurrentTopDialog; top == this)
        top = floatParentDialog ? &floatParentDialog->topmost() : nullptr;
}

template <class Base>
void PopUp<Base>::DoAfterClose() {
    signOut();
    this->afterCloseCallback.runOnce();
    this->AfterClose();
    Dismiss();
}

template <class Base>
void PopUp<Base>::DoCloseToJump() {
    signOut();
    this->JumpToCallback.runOnce();
    this->afterJumpToCallback.runOnce();
    this->AfterClose();
    Dismiss();
}

// The member templates are defined in this source file, so a further Base needs its own line here
// to link.
template class PopUp<ZQ::ZQView>;
template class PopUp<UIDialog>;

} // namespace tavorin

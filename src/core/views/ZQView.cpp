/*
 * Carries a view from showing to leaving. Show makes it the top and starts the before-show and
 * after-show steps. A close or jump has to pass beginClose and ends in leave, which shows the
 * successor, moves the pop-ups to it, runs the callbacks and hides the view. The shared
 * mCurrentTopDialog says which view answers the back key, and leave compares it before and after
 * to learn who took over.
 */
#include "core/views/ZQView.h"

#include "core/views/CurrentTopDialog.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"

namespace tavorin::ZQ {

void ZQView::InitWidgets() {
    setActive(false);
}

void ZQView::Show(bool /*playAnim*/) {
    beginShow();
    startAfterShow();
}

void ZQView::beginShow() {
    mClosing = node().touchesBlocked = false;
    setActive(true);
    AdaptiveScreen();
    // Links from the last showing are dropped here, so a son has to be set after this point;
    // parentDialog is kept.
    sonDialog = nullptr;
    ClearFloatSonDialog();
    MakeRelationship();
    run(RunBeforeShow());
}

void ZQView::startAfterShow() {
    run(RunAfterShow());
}

Routine ZQView::RunBeforeShow() {
    beforeShowCallback.runOnce();
    co_await nextFrame();
    BeforeShow();
}

Routine ZQView::RunAfterShow() {
    afterShowCallback.runOnce();
    co_await nextFrame();
    AfterShow();
}

void ZQView::MakeRelationship() {
    CurrentTopDialog::Instance().mCurrentTopDialog = this;
}

void ZQView::AdaptiveScreen() {
    if (std::exchange(isAdaptive, true))
        return;
    const Rect safe = scene().scaler().safeAnchors();
    node().setAnchors(safe.min, safe.max);
}

bool ZQView::beginClose() {
    if (mClosing || !IsShow())
        return false;
    mClosing = node().touchesBlocked = true;
    return true;
}

void ZQView::Close(bool /*playAnim*/) {
    if (beginClose())
        DoAfterClose();
}

void ZQView::JumpTo(ZQView& targetdialog) {
    // A second jump must not replace the target of the one under way.
    if (mClosing)
        return;
    JumpToCallback = guarded(targetdialog, [&targetdialog] { targetdialog.Show(true); });
    CloseToJump(true);
}

void ZQView::CloseToJump(bool /*playAnim*/) {
    if (beginClose())
        DoCloseToJump();
}

void ZQView::DoAfterClose() {
    leaveToSonOrParent(true);
}

void ZQView::leaveToSonOrParent(bool animateParent) {
    // A son goes before the parent and appears with animation in any case; with neither, nothing
    // is shown.
    const Ref<ZQView> next = sonDialog ? sonDialog : parentDialog;
    leave(
        [next, playAnim = sonDialog || animateParent] {
            if (next)
                next->Show(playAnim);
        },
        afterCloseCallback);
}

void ZQView::DoCloseToJump() {
    leave(std::exchange(JumpToCallback, nullptr), afterJumpToCallback);
}

void ZQView::leave(Callback showSuccessor, Callback& afterwards) {
    Ref<ZQView>& top = CurrentTopDialog::Instance().mCurrentTopDialog;
    const Ref<ZQView> formerTop = top;
    showSuccessor.runOnce();
    // Pop-ups move only if showing the successor put another view on top. When A with pop-up P
    // jumps to B, B becomes the top and inherits P, and P is then the top.
    if (top && top != formerTop && top != this) {
        handPopUpsTo(*top);
        top = top->topmost();
    }
    afterwards.runOnce();
    AfterClose();
    // A callback may have shown the view again.
    if (!mClosing)
        return;
    setActive(false);
    // Nobody took over, and a hidden view must not stay as the top.
    if (top == this)
        top = nullptr;
}

void ZQView::handPopUpsTo(ZQView& heir) {
    for (const Ref<ZQView>& popUp : std::exchange(floatSonDialog, {})) {
        // A pop-up that was opened as this view's son is the heir itself.
        if (!popUp || popUp == &heir)
            continue;
        heir.SignInFloatSonDialog(*popUp);
        // Raising in list order keeps the later pop-ups above the earlier ones.
        popUp->raise();
    }
}

void ZQView::raise() {
    node().moveToFront();
    for (const Ref<ZQView>& popUp : floatSonDialog) {
        if (popUp)
            popUp->raise();
    }
}

ZQView& ZQView::topmost() {
    std::erase(floatSonDialog, nullptr);
    return floatSonDialog.empty() ? *this : floatSonDialog.back()->topmost();
}

void ZQView::SignInFloatSonDialog(ZQView& floatson) {
    floatson.SignInFloatParentDialog(*this);
    floatSonDialog.emplace_back(floatson);
}

void ZQView::SignOutFloatSonDialog(ZQView& floatson) {
    std::erase(floatSonDialog, &floatson);
}

void ZQView::SetSonDialog(ZQView& son) {
    if (mClosing)
        return;
    sonDialog = son;
    son.parentDialog = this;
}

void ZQView::onUpdate() {
    if (takeBackKey())
        BackKey();
}

bool ZQView::takeBackKey() {
    // The key is taken last, so that a view that is not on top leaves it for the one that is.
    return !mClosing && CurrentTopDialog::Instance().mCurrentTopDialog == this && input().takeBackKey();
}

void ZQView::BackKey() {
    if (floatSonDialog.empty())
        Close(true);
}

void ZQView::DoClose() {
    BackKey();
}

void ZQView::SetBtnOnClick(const Ref<Button>& button, Callback action) {
    if (button)
        button->onClick += std::move(action);
}

} // namespace tavorin::ZQ

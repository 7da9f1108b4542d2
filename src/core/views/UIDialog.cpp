/*
 * Runs a dialog's animations slot by slot in routines, waiting out each one before the next, and
 * only then goes on to the after-show step or the end of the close.
 */
#include "core/views/UIDialog.h"

#include "engine/motion/TweenAnimation.h"

namespace tavorin {

void UIDialog::Show(bool playAnim) {
    // A close still playing from the last time must not run to its end on the reopened dialog.
    mShowing.stop();
    mHiding.stop();
    node().moveToFront();
    for (const Ref<TweenAnimation>& animation : anims) {
        if (animation)
            playAnim ? animation->rewind() : animation->finish();
    }
    beginShow();
    mShowing = run(PlayShowAnimation(playAnim));
}

void UIDialog::Close(bool playAnim) {
    if (beginClose())
        mHiding = run(PlayCloseAnimation(playAnim, false));
}

void UIDialog::CloseToJump(bool playAnim) {
    if (beginClose())
        mHiding = run(PlayCloseAnimation(playAnim, true));
}

Routine UIDialog::PlayShowAnimation(bool playAnim) {
    for (std::size_t slot = 0; playAnim && slot < anims.size() && !IsClosing(); ++slot) {
        if (!anims[slot])
            continue;
        anims[slot]->playForward();
        co_await seconds(anims[slot]->duration());
    }
    startAfterShow();
}

Routine UIDialog::PlayCloseAnimation(bool playAnim, bool toJump) {
    // Testing before decrementing keeps the unsigned index from wrapping: three slots play as 2,
    // 1, 0.
    for (std::size_t slot = anims.size(); playAnim && slot-- > 0;) {
        if (!anims[slot])
            continue;
        anims[slot]->playBackwards();
        co_await seconds(anims[slot]->duration());
    }
    toJump ? DoCloseToJump() : DoAfterClose();
}

} // namespace tavorin

/*
 * Counts the shown percentage up to 100 without ever passing UIControl's loading progress, then
 * runs the completion callback and hides the screen one frame later.
 */
#include "screens/home/UILoadingScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"

namespace tavorin {
namespace {

constexpr int kComplete = 100;

} // namespace

void UILoadingScene::Loading() {
    setActive(true);
    run(RunProgress());
}

Routine UILoadingScene::RunProgress() {
    while (mProgress < kComplete) {
        // One point per step at most: if the progress leaps from 0 to 60, the bar still takes 60
        // steps to get there.
        if (mProgress < UIControl::gUIControl->mLoadingProgress)
            ++mProgress;
        uiLoadingProgress->setText(std::to_string(mProgress) + "%");
        mProgressBar->fillAmount = static_cast<float>(mProgress) / kComplete;
        co_await fixedStep();
    }
    mLoadingCompleteCallback.runOnce();
    co_await nextFrame();
    setActive(false);
}

} // namespace tavorin

/*
 * Counts down to the lose dialog and lets a finished video call that off. AfterShow starts the
 * countdown, which shows the lose dialog through afterCloseCallback when it runs out;
 * OnVideoFinished continues the game and closes whichever of the two dialogs is there. The code is
 * the same for both modes, which differ only in the Mode they pass to the constructor.
 */
#include "screens/results/ContinueDialog.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameEndless.h"
#include "gameplay/game/UIGameLevel.h"
#include "kit/analytics/AnalyticsManager.h"
#include "platform/Host.h"
#include "screens/results/UIEndlessLose.h"
#include "screens/results/UILevelLose.h"

namespace tavorin {

// The game and the lose dialog are looked up through functions at the time of use, because the
// objects below are constants made before any UIControl can be asked.
struct ContinueDialog::Mode {
    const char* videoEvent;
    GameScreen& (*game)(UIControl&);
    void (UIControl::*showLose)();
    LoseDialog* (*openLoseDialog)(UIControl&);
};

namespace {

constexpr int kSeconds = 5;
constexpr int kStepsPerSecond = 50;
constexpr int kSteps = kSeconds * kStepsPerSecond;
constexpr double kStartDelay = 0.5;

constexpr ContinueDialog::Mode kLevel{
    .videoEvent = "LevelModeGameWatchVideo",
    .game = [](UIControl& control) -> GameScreen& { return *control.uiGameLevel; },
    .showLose = &UIControl::ShowLevelLose,
    .openLoseDialog = [](UIControl& control) -> LoseDialog* { return control.uiLevelLose.get(); },
};

constexpr ContinueDialog::Mode kEndless{
    .videoEvent = "EndlessModeGameWatchVideo",
    .game = [](UIControl& control) -> GameScreen& { return *control.uiGameEndless; },
    .showLose = &UIControl::ShowEndlessLose,
    .openLoseDialog = [](UIControl& control) -> LoseDialog* { return control.uiEndlessLose.get(); },
};

} // namespace

UILevelContinue::UILevelContinue() : ContinueDialog(kLevel) {}

UIEndlessContinue::UIEndlessContinue() : ContinueDialog(kEndless) {}

void ContinueDialog::BeforeShow() {
    mSeconds = kSeconds;
    mCountDownTime->setNumber(mSeconds);
    mRingImage->fillAmount = 1;
}

void ContinueDialog::AfterShow() {
    mCountDownTimeCoroutine = run(BeginCountDownTime());
}

// It runs on the game's clock, which stands still while a video plays.
Routine ContinueDialog::BeginCountDownTime() {
    co_await seconds(kStartDelay);
    // The 250 steps empty the ring evenly: it is at 0.5 after step 125. The number drops at every
    // 50th step, from 5 to 4 at step 50 and to 0 at step 250.
    for (int step = 1; step <= kSteps; ++step) {
        mRingImage->fillAmount = static_cast<float>(kSteps - step) / kSteps;
        if (step % kStepsPerSecond == 0)
            mCountDownTime->setNumber(--mSeconds);
        co_await fixedStep();
        // A pause holds the loop between two steps, so no step is lost or counted twice.
        while (mPauseCountDownTime)
            co_await nextFrame();
    }
    afterCloseCallback = handler(*UIControl::gUIControl, mMode.showLose);
    Close(true);
}

void ContinueDialog::SignInFloatSonDialog(ZQ::ZQView& floatson) {
    mPauseCountDownTime = true;
    UIFloatDialog::SignInFloatSonDialog(floatson);
}

void ContinueDialog::SignOutFloatSonDialog(ZQ::ZQView& floatson) {
    UIFloatDialog::SignOutFloatSonDialog(floatson);
    // Read after the base call, so the countdown goes on only when no dialog is left on top.
    mPauseCountDownTime = !floatSonDialog.empty();
}

void ContinueDialog::WatchVideo() {
    // The callback gets a copy of the mode and a Ref that can be tested, since the dialog may be
    // gone when the video ends.
    if (host().device.isAndroid())
        UIControl::gUIControl->ShowVideoToPay(
            std::bind_front(&ContinueDialog::OnVideoFinished, mMode, Ref<ContinueDialog>(this)));
}

// A video that was started in the last moment finishes after the timeout, and still saves the game.
void ContinueDialog::OnVideoFinished(const Mode& mode, const Ref<ContinueDialog>& dialog) {
    UIControl& control = *UIControl::gUIControl;
    ZQ::AnalyticsManager::Instance().OnEvent(mode.videoEvent, "true");
    GameScreen& game = mode.game(control);
    // Retry and BackHome set mFinishedGame, so a video that ends after either of them does not
    // revive the game.
    if (!game.mGameOver || game.mFinishedGame)
        return;
    game.GameContinue();
    if (dialog) {
        dialog->mCountDownTimeCoroutine.stop();
        // The timeout may have set this already, and without the reset the lose dialog would open
        // over the running game.
        dialog->afterCloseCallback = nullptr;
        dialog->Close(true);
    }
    if (LoseDialog* lose = mode.openLoseDialog(control))
        lose->Close(true);
}

} // namespace tavorin

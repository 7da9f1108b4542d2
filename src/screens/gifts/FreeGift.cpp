/*
 * Runs the countdown as a routine that each second updates the label and saves the remaining time
 * in the user store. Starting it asks the store how much is left at the current local second, so a
 * return from the background restarts it with a fresh value. At the end the lock gives way to the
 * animated face.
 */
#include "screens/gifts/FreeGift.h"

#include "core/stores/DataUser.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "platform/Host.h"
#include "platform/system/Clock.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

/// Saved countdowns are measured from this local date.
constexpr std::chrono::local_days kEpoch{std::chrono::year(2018) / 11 / 25};

std::string timeText(int time) {
    // 3661 seconds read 01:01:01. The hours wrap at 24, so a full day reads 00:00:00.
    return fmt::format("{:02}:{:02}:{:02}", time / 3600 % 24, time / 60 % 60, time % 60);
}

} // namespace

int FreeGift::ClockNow() {
    return static_cast<int>((host().clock.localNow() - kEpoch).count());
}

void FreeGift::StartShowTime() {
    StopShowTime();
    mTimeCoroutine = run(RunCountdown(DataUser::Instance().GetTimeGetGift(ClockNow())));
}

void FreeGift::RestartShowTime() {
    DataUser::Instance().ResetTimeGetGift();
    StartShowTime();
}

void FreeGift::ShowFreeGift() {
    UIControl::gUIControl->ShowFreeGift();
}

// Routines stand still in the background, while the wait goes on.
void FreeGift::onApplicationPause(bool paused) {
    // A countdown that has ended is not running, so a gift that is ready stays ready.
    if (!paused && mTimeCoroutine.running())
        StartShowTime();
}

Routine FreeGift::RunCountdown(int left) {
    SetReady(false);
    while (left > 1) {
        // The number drops before it is shown: from 3 the label reads 00:00:02, then 00:00:01,
        // then GET. A value of 1 or less goes straight to GET.
        mTimeText->setText(timeText(--left));
        DataUser::Instance().CountDownTimeGetGift(left);
        co_await seconds(1);
    }
    mTimeText->setText("GET");
    SetReady(true);
}

void FreeGift::SetReady(bool ready) {
    mLock->setActive(!ready);
    mUnlockAnim->setActive(ready);
    if (ready)
        mUnlockAnim->restart();
}

} // namespace tavorin

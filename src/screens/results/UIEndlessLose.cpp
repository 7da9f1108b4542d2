/*
 * Fills the lose dialog of the endless mode and supplies the steps that LoseDialog leaves open.
 * BeforeShow compares the score with the last best and, for a record, hangs the reward on both
 * ways of leaving, so the coins come when the dialog ends and not when it opens.
 */
#include "screens/results/UIEndlessLose.h"

#include "core/stores/DataUser.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameEndless.h"
#include "kit/rating/RateController.h"
#include "platform/Host.h"
#include "screens/home/UIHome.h"
#include "screens/results/PacedInterstitial.h"

namespace tavorin {

void UIEndlessLose::BeforeShow() {
    const UIGameEndless& game = *UIControl::gUIControl->uiGameEndless;
    // A score equal to the last best is no record: 500 against 500 pays nothing.
    const bool record = game.mCurrentScore > game.mLastBestScore;
    mEndlessScoreText->setNumber(game.mCurrentScore);
    mNewRecordRewards[0]->setActive(record);
    mNewRecordRewards[1]->setActive(!record);
    if (!record)
        return;
    // The dialog ends with a close or with a jump, never with both.
    const Callback payReward = [this] {
        DataUser::Instance().AddUserCoins(kRecordReward);
        Game().UpdateCoinsNum();
    };
    afterCloseCallback += payReward;
    afterJumpToCallback += payReward;
}

void UIEndlessLose::AfterShow() {
    mFireParticle->play();
    if (ZQ::RateController::Instance().IsShowRate())
        UIControl::gUIControl->ShowRate();
    // Comes last, so the ways out open only after the rating has been asked for.
    LoseDialog::AfterShow();
}

void UIEndlessLose::WatchAds() {
    if (host().device.isAndroid())
        UIControl::gUIControl->ShowVideoOpen(true);
}

GameScreen& UIEndlessLose::Game() const {
    return *UIControl::gUIControl->uiGameEndless;
}

ZQ::ZQView& UIEndlessLose::Home() const {
    return *UIControl::gUIControl->uiHome;
}

void UIEndlessLose::RestartGame() {
    requestPacedInterstitial();
    Game().GameRetry();
}

void UIEndlessLose::LeaveGame() {
    // Asks for no ad, since BackHome has done so just before.
    UIControl::gUIControl->uiGameEndless->GameBackHome(false);
}

} // namespace tavorin

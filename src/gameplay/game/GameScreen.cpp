/*
 * Runs what game screens have in common: pausing under pop-ups, delayed steps, banners, and the
 * way from a game over to a revival or to the end. Reaching the dead line sets mGameOver at once,
 * while gameOverFloorIndex and the dialog follow after kEndingDelay. Revive goes on from that row;
 * GameGiveUp clears the board and the balls and stops the waits.
 */
#include "gameplay/game/GameScreen.h"

#include "core/stores/DataStatistics.h"
#include "engine/motion/TweenAnimation.h"
#include "gameplay/board/Board.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/launcher/Shooter.h"
#include "gameplay/sound/Speaker.h"
#include "platform/Host.h"

namespace tavorin {
namespace {

constexpr double kBannerTime = 1.5;

} // namespace

void GameScreen::AfterShow() {
    if (DataStatistics::Instance().playTimes() == 1)
        UIControl::gUIControl->ShowGuide();
}

void GameScreen::onUpdate() {
    // The key is asked for last, so that with a pop-up open it is not taken here.
    if (host().device.isAndroid() && !GetPauseState() && takeBackKey())
        PauseGame();
}

void GameScreen::SignInFloatSonDialog(ZQView& floatson) {
    GetShooter().PauseGame();
    UIDialog::SignInFloatSonDialog(floatson);
}

void GameScreen::SignOutFloatSonDialog(ZQView& floatson) {
    // The base class goes first, so that GetPauseState sees the dialogs that remain. With two
    // open, closing one leaves the shooter paused.
    UIDialog::SignOutFloatSonDialog(floatson);
    if (!GetPauseState() && !mFinishedGame)
        GetShooter().ContinueGame();
}

bool GameScreen::GetBoardMoving() const {
    return GetBoard().mMovingFloor;
}

void GameScreen::BeginGame() {
    gameOverFloorIndex = kNoRow;
    mGameOver = mFinishedGame = false;
    UpdateCoinsNum();
    UpdatePropStates();
    SetToolsBarVisiBle(true);
}

void GameScreen::RunLater(double delay, Callback callback) {
    std::erase_if(mWaits, [](const RoutineHandle& wait) { return !wait.running(); });
    // The flag is read when the wait ends, not now. BeginGame clears it, so it cannot hold back a
    // wait from an earlier game; GameGiveUp has to stop those.
    mWaits.push_back(run(DoWaitFor(delay, [this, callback] {
        if (!mFinishedGame)
            callback();
    })));
}

void GameScreen::ShowBanner(TweenAnimation& banner) {
    // Left running, the old wait would cut short a banner that is shown again: after 1 second, it
    // would close 0.5 later instead of 1.5.
    mBannerWait.stop();
    if (mBanner)
        mBanner->playBackwards();
    mBanner = banner;
    banner.restart();
    mBannerWait = run(DoWaitFor(kBannerTime, handler(banner, &TweenAnimation::playBackwards)));
}

void GameScreen::ShowGameOver(int overFloorIndex) {
    mGameOver = true;
    RunLater(kEndingDelay, [this, overFloorIndex] {
        gameOverFloorIndex = overFloorIndex;
        GameOver(overFloorIndex);
    });
}

void GameScreen::Revive() {
    Speaker::Instance().PlayCleanBrick();
    // The row is stored only when the game-over dialog is due, so an earlier call does no more
    // than play the sound.
    if (gameOverFloorIndex == kNoRow)
        return;
    GetBoard().ContinueGame(gameOverFloorIndex);
    mGameOver = false;
    gameOverFloorIndex = kNoRow;
}

void GameScreen::GameGiveUp() {
    CloseDragGuide();
    gameOverFloorIndex = kNoRow;
    GetBoard().DestroyAllChild();
    GetShooter().DestroyAllBalls();
    for (RoutineHandle& wait : mWaits)
        wait.stop();
    mBannerWait.stop();
    if (mBanner)
        mBanner->rewind();
}

void GameScreen::PauseGame() {
    UIControl::gUIControl->ShowPause();
}

void GameScreen::ShowToolsGuide() {
    UIControl::gUIControl->ShowPropsGuide();
}

void GameScreen::AddStars() {
    UIControl::gUIControl->ShowVideoAddStars();
}

void GameScreen::FallDownBalls() {
    GetShooter().FallDown();
}

} // namespace tavorin

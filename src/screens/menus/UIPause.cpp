/*
 * Retry and both ways out mark the current game as finished, then leave the rest to a callback
 * that runs once the dialog is gone.
 */
#include "screens/menus/UIPause.h"

#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameEndless.h"
#include "gameplay/game/UIGameLevel.h"
#include "screens/levels/UILevel.h"
#include "screens/results/PacedInterstitial.h"

namespace tavorin {

void UIPause::onWake() {
    MenuDialog::onWake();
    mQuitBtn->setActive(UIControl::gUIControl->mGameMode == UIControl::kEndlessMode);
}

void UIPause::Retry() {
    GameScreen& game = UIControl::gUIControl->CurrentGame();
    game.mFinishedGame = true;
    // The assignment drops any earlier callback and the next line appends, so the interstitial is
    // requested before the game restarts.
    afterCloseCallback = requestPacedInterstitial;
    afterCloseCallback += handler(game, &GameScreen::GameRetry);
    Close(true);
}

void UIPause::Leave(bool keepRun) {
    UIControl& control = *UIControl::gUIControl;
    control.CurrentGame().mFinishedGame = true;
    // The mode is looked up when the callback runs. In a level keepRun has no effect, as the run
    // is given up either way.
    afterJumpToCallback = [&control, keepRun] {
        requestPacedInterstitial();
        if (control.mGameMode == UIControl::kEndlessMode)
            control.uiGameEndless->GameBackHome(keepRun);
        else
            control.uiGameLevel->GameGiveUp();
    };
    JumpTo(*control.uiLevel);
}

} // namespace tavorin

/*
 * Leads the lose dialog to one of its three ends. AfterShow sets mDialogButtonClickReady and the
 * first choice takes it, so later presses do nothing; the real work waits in a callback until the
 * dialog has closed or jumped.
 */
#include "screens/results/LoseDialog.h"

#include "core/stores/DataUser.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/GameScreen.h"
#include "screens/results/PacedInterstitial.h"

namespace tavorin {

void LoseDialog::Retry() {
    if (!std::exchange(mDialogButtonClickReady, false))
        return;
    Game().mFinishedGame = true;
    afterCloseCallback += [this] { RestartGame(); };
    Close(true);
}

void LoseDialog::BackHome() {
    if (!std::exchange(mDialogButtonClickReady, false))
        return;
    Game().mFinishedGame = true;
    afterJumpToCallback += [this] {
        requestPacedInterstitial();
        LeaveGame();
    };
    JumpTo(Home());
}

void LoseDialog::GameContinue() {
    // The flag is only read here, so Retry and BackHome still work if the price is not confirmed.
    if (mDialogButtonClickReady)
        UIControl::gUIControl->ShowPayConfirm("Continue The Challenge!", ContinuePrice(),
                                              handler(*this, &LoseDialog::OnContinueConfirmed));
}

void LoseDialog::OnContinueConfirmed() {
    mDialogButtonClickReady = false;
    // Added with +=, which keeps what BeforeShow put there, such as the payment for a record.
    afterCloseCallback += [this] {
        DataUser::Instance().ReduceUserCoins(ContinuePrice());
        Game().UpdateCoinsNum();
        Game().GameContinue();
    };
    Close(true);
}

} // namespace tavorin

// What the lose dialogs of both modes share: the three ways out, of which only the first taken counts.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class GameScreen;

class LoseDialog : public UIFloatDialog {
public:
    void AfterShow() override { mDialogButtonClickReady = true; }

    void Retry();
    void BackHome();
    /// Asks for the price, and takes it only when the dialog has closed.
    void GameContinue();
    /// There is nowhere to share to.
    void FbShare() {}

    virtual int ContinuePrice() const = 0;

private:
    void onUpdate() override {}

    virtual GameScreen& Game() const = 0;
    virtual ZQ::ZQView& Home() const = 0;
    /// Each runs when the dialog has closed.
    virtual void RestartGame() = 0;
    virtual void LeaveGame() = 0;

    void OnContinueConfirmed();

    bool mDialogButtonClickReady = false;
};

} // namespace tavorin

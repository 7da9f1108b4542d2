// The pause of both modes: go on, start again or leave.
#pragma once

#include "screens/menus/MenuDialog.h"

namespace tavorin {

class Text;

class UIPause final : public MenuDialog {
public:
    void ContinueGame() { Close(true); }
    void Retry();
    /// Both lead to level select. The first keeps an endless run for later and the second drops it.
    void BackHome() { Leave(true); }
    void Quit() { Leave(false); }
    /// There is nowhere to share to.
    void FbShare() {}

    Ref<Text> mTitle;
    Ref<Node> mContinueBtn;
    /// Shown in endless mode only: in a level it would be a second home button.
    Ref<Node> mQuitBtn;

private:
    void onWake() override;
    void Leave(bool keepRun);
};

void buildPause(UIPause& dialog);

} // namespace tavorin

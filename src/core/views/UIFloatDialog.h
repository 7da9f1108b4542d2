// The base of the game's pop-ups.
#pragma once

#include "core/views/PopUp.h"
#include "core/views/UIDialog.h"

namespace tavorin {

class UIButton;

class UIFloatDialog : public PopUp<UIDialog> {
public:
    /// Closes every pop-up over the parent, then lets the parent jump.
    void JumpTo(ZQ::ZQView& targetdialog) override;
    void CloseForBtn() { Close(true); }

    std::vector<Ref<UIButton>> mCloseBtn;

protected:
    void onWake() override;
};

} // namespace tavorin

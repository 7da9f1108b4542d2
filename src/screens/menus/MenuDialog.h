// What the options and pause dialogs share: the sound and music switches and the two guides.
#pragma once

#include "core/views/UIFloatDialog.h"
#include "kit/promotion/UIGiftIcon.h"

namespace tavorin {

class Toggle;

class MenuDialog : public UIFloatDialog {
public:
    void AfterShow() override { uiGiftIcon->ShowAdIcon(); }
    virtual void ClickToggleSound(bool isOn);
    void ClickToggleMusic(bool isOn);
    void ShowToolsGuide();
    void HowToPlay();

    /// May be empty.
    Ref<Toggle> ToggleSound;
    Ref<ZQ::UIGiftIcon> uiGiftIcon;

protected:
    void onStart() override;
};

} // namespace tavorin

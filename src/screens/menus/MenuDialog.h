// What the options and pause dialogs share: the sound and music switches and the two guides.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class Toggle;

class MenuDialog : public UIFloatDialog {
public:
    virtual void ClickToggleSound(bool isOn);
    void ClickToggleMusic(bool isOn);
    void ShowToolsGuide();
    void HowToPlay();

    /// May be empty.
    Ref<Toggle> ToggleSound;

protected:
    void onStart() override;
};

} // namespace tavorin

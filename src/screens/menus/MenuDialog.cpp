#include "screens/menus/MenuDialog.h"

#include "core/stores/DataSetting.h"
#include "engine/ui/Button.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/sound/Speaker.h"

namespace tavorin {

void MenuDialog::onStart() {
    if (!ToggleSound)
        return;
    // In this order, so that showing the saved state is not taken for a change.
    ToggleSound->setOn(DataSetting::Instance().GetGameSound());
    ToggleSound->onValueChanged += handler(*this, &MenuDialog::ClickToggleSound);
}

void MenuDialog::ClickToggleSound(bool isOn) {
    Speaker::Instance().SetGameSound(isOn);
}

void MenuDialog::ClickToggleMusic(bool isOn) {
    UIControl::gUIControl->ControlGameMusic(isOn);
}

void MenuDialog::ShowToolsGuide() {
    UIControl::gUIControl->ShowPropsGuide();
}

void MenuDialog::HowToPlay() {
    UIControl::gUIControl->ShowGuide();
}

} // namespace tavorin

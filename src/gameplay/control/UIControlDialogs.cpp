#include "gameplay/control/UIControl.h"
#include "screens/prompts/UITipNoStars.h"
#include "screens/prompts/UITipPayConfirm.h"

namespace tavorin {

template <class Dialog, class Prepare>
bool UIControl::Open(Ref<Dialog>& slot, Prepare prepare) {
    if (slot && !slot->node().destroyed())
        return false;
    slot = UIDialog::Create<Dialog>(*canvas);
    prepare(*slot);
    slot->Show(true);
    return true;
}

void UIControl::ShowNoStars() {
    Open(uiNoStars);
}

void UIControl::ShowPayConfirm(const std::string& desc, int price, Callback confirmCallback) {
    Open(uiPayConfirm, [&](auto& dialog) { dialog.SetData(desc, price, std::move(confirmCallback)); });
}

} // namespace tavorin

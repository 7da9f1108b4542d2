// The game's own consent pop-up, which eases in and out as its other dialogs do. Nothing opens it yet.
#pragma once

#include "core/views/UIFloatDialog.h"
#include "kit/consent/ConsentDialog.h"

namespace tavorin {

class UIGDPRConfirmDialog final : public ConsentDialog<UIFloatDialog> {};

void buildGameConsent(UIGDPRConfirmDialog& dialog);

} // namespace tavorin

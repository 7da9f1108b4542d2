// Asks whether to leave the game.
#pragma once

#include "core/kit/Utils.h"
#include "core/views/ZQFloatDialog.h"

namespace tavorin::ZQ {

class ZQQuitWindow final : public ZQFloatDialog {
public:
    /// Sends the application to the background; it is not ended.
    void Exit() {
        Close(true);
        Utils::SentToBack();
    }
    void Cancel() { Close(true); }
};

void buildQuitWindow(ZQQuitWindow& window);

} // namespace tavorin::ZQ

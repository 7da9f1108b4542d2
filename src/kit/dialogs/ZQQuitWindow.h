// Asks whether to leave the game, and says what becomes of the progress.
#pragma once

#include "core/views/ZQFloatDialog.h"

#include <string_view>

namespace tavorin {
class Text;
} // namespace tavorin

namespace tavorin::ZQ {

class ZQQuitWindow final : public ZQFloatDialog {
public:
    /// On a phone the application goes to the background and is not ended; a desktop quits.
    void Exit();
    void Cancel() { Close(true); }

    /// Whether the progress is saved, as it stands while the window is open.
    Ref<Text> uiSaving;

protected:
    void onActivate() override;
    void onUpdate() override;

private:
    void SayWhetherSaved();

    /// What the window says, and has told the log.
    std::string_view mSaid;
};

void buildQuitWindow(ZQQuitWindow& window);

} // namespace tavorin::ZQ

// Remembers the view on top: the one that a new pop-up opens over and that the back key goes to.
#pragma once

#include "core/views/ZQView.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

class CurrentTopDialog final : public Singleton<CurrentTopDialog> {
public:
    Ref<ZQ::ZQView> mCurrentTopDialog;

private:
    /// Logs each change, so that the log tells the player's way through the screens.
    void onLateUpdate() override;

    Ref<ZQ::ZQView> mLogged;
};

} // namespace tavorin

#include "screens/prompts/VideoPrompts.h"

#include "engine/Engine.h"
#include "gameplay/control/UIControl.h"
#include "platform/Host.h"

namespace tavorin {

void VideoOffer::WatchVideo() {
    // A second tap during the close would otherwise append the request again.
    if (IsClosing())
        return;
    afterCloseCallback += [] {
        if (host().device.isAndroid())
            UIControl::gUIControl->ShowVideoOpen(true);
    };
    Close(true);
}

} // namespace tavorin

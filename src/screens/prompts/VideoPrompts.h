// The small pop-ups that offer a rewarded video for coins, or say what became of one.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class VideoOffer : public UIFloatDialog {
public:
    /// The video is asked for after the close, so that what follows it opens over the view below.
    void WatchVideo();
};

/// Opened by a tap on a coin counter.
class UITipVideoAddHints final : public VideoOffer {};

class UITipVideoUnavailable final : public UIFloatDialog {};

/// Announces a video.
class UITipVideoOpen final : public UIFloatDialog {};

void buildVideoAddHints(UITipVideoAddHints& dialog);
void buildVideoUnavailable(UITipVideoUnavailable& dialog);
void buildVideoOpen(UITipVideoOpen& dialog);

} // namespace tavorin

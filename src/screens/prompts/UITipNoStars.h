// Tells the player that the coins do not suffice, and offers a video.
#pragma once

#include "screens/prompts/VideoPrompts.h"

namespace tavorin {

class UITipNoStars final : public VideoOffer {};

void buildNoStars(UITipNoStars& dialog);

} // namespace tavorin

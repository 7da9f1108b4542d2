// Tells the player that the coins do not suffice.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class UITipNoStars final : public UIFloatDialog {};

void buildNoStars(UITipNoStars& dialog);

} // namespace tavorin

// The overlay that warns of an interstitial. The ad manager switches it on and off.
#pragma once

#include "core/views/ZQFloatDialog.h"

namespace tavorin::ZQ {

class ZQAdBreak final : public ZQFloatDialog {};

void buildAdBreak(ZQAdBreak& overlay);

} // namespace tavorin::ZQ

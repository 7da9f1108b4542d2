// Many levels side by side in one picture, drawn with the game's own pieces.
#pragma once

#include "core/levels/DataLevel.h"
#include "platform/graphics/Bitmap.h"

#include <vector>

namespace tavorin {

/// Uses the running engine's scene, which must be empty.
platform::Bitmap contactSheet(const std::vector<DataLevel>& levels);

} // namespace tavorin

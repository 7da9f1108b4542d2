// Conversion between bitmaps and SDL surfaces, for this folder's own use.
#pragma once

#include "platform/graphics/Bitmap.h"

#include <SDL.h>

#include <memory>

namespace tavorin::platform {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A surface that shares the bitmap's pixels. SDL has no read-only kind.
Surface viewOf(const Bitmap& bitmap);

/// Nothing for a null surface, so that a failed SDL call can be passed straight in.
std::optional<Bitmap> toBitmap(Surface surface);

} // namespace tavorin::platform

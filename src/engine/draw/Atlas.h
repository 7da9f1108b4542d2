// The one texture, filled on demand with sprites and glyphs at the sizes they are shown in.
#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"
#include "platform/graphics/Display.h"

#include <unordered_map>

namespace tavorin {

class Atlas {
public:
    struct Region {
        /// Texture coordinates; min is the picture's top left corner.
        Rect uv;
        /// Pixels. Zero when there is nothing to draw.
        Vec2 size;
        /// For a glyph: from the pen to the top left corner, y up.
        Vec2 bearing;
    };

    explicit Atlas(platform::Display& display);

    const Region& sprite(const Sprite& sprite, int width, int height);
    const Region& glyph(Weight weight, char32_t character, int pixelSize);
    /// Plain white.
    const Region& solid() const { return mSolid; }

    /// Something found no room since the last reset and was left out.
    bool overflowed() const { return mOverflowed; }
    int size() const { return mSize; }
    void reset(int size);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Region store(const platform::Bitmap& bitmap);
    Shelf* shelfFor(int width, int height);

    platform::Display& mDisplay;
    int mSize = 0;
    std::vector<Shelf> mShelves;
    std::unordered_map<std::uint64_t, Region> mSprites;
    std::unordered_map<std::uint64_t, Region> mGlyphs;
    Region mSolid;
    bool mOverflowed = false;
};

} // namespace tavorin

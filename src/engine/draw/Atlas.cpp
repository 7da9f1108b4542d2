/*
 * Packs sprites and glyphs into one square texture and remembers where each lies. A lookup draws
 * and uploads a picture only the first time; store pads it, finds a shelf, which is a strip filled
 * from left to right, and returns its place in texture coordinates. A picture that finds no room
 * sets mOverflowed and gets an empty region. A reset forgets everything, and with it the
 * references handed out before.
 */
#include "engine/draw/Atlas.h"

#include "engine/draw/Typeface.h"

#include <algorithm>

namespace tavorin {
namespace {

using platform::Bitmap;

/// Room for a whole session at 720x1280: drawing everything again after a reset takes more than a frame.
constexpr int kFirstSize = 2048;
constexpr int kShelfStep = 8;

// Both numbers must fit into 16 bits, or different pictures could share a key.
std::uint64_t keyOf(std::uint32_t id, int first, int second) {
    return std::uint64_t{id} << 32U | static_cast<std::uint32_t>(first) << 16U |
           static_cast<std::uint32_t>(second);
}

/// A clear border in the edge's own colour, so that filtering brings in neither a neighbour nor black.
Bitmap bordered(const Bitmap& bitmap) {
    Bitmap result(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const int sourceX = std::clamp(x - 1, 0, bitmap.width - 1);
            const int sourceY = std::clamp(y - 1, 0, bitmap.height - 1);
            result.at(x, y) = bitmap.at(sourceX, sourceY);
            if (sourceX != x - 1 || sourceY != y - 1)
                result.at(x, y).a = 0;
        }
    }
    return result;
}

} // namespace

Atlas::Atlas(platform::Display& display) : mDisplay(display) {
    reset(kFirstSize);
}

void Atlas::reset(int size) {
    if (std::exchange(mSize, size) != size)
        mDisplay.resetTexture(size);
    mShelves.clear();
    mSprites.clear();
    mGlyphs.clear();
    mOverflowed = false;
    const Rect white = store(Bitmap(4, 4, {255, 255, 255, 255})).uv;
    mSolid = {Rect::around(white.center(), white.size() / 2), {1, 1}};
}

const Atlas::Region& Atlas::sprite(const Sprite& sprite, int width, int height) {
    const auto [entry, isNew] = mSprites.try_emplace(keyOf(sprite.id(), width, height));
    // An empty region from an overflow is remembered as well, so the sprite is not tried again
    // before a reset.
    if (isNew)
        entry->second = store(sprite.rasterize(width, height));
    return entry->second;
}

const Atlas::Region& Atlas::glyph(Weight weight, char32_t character, int pixelSize) {
    const auto [entry, isNew] = mGlyphs.try_emplace(keyOf(character, static_cast<int>(weight), pixelSize));
    if (isNew) {
        const platform::GlyphPicture picture = typeface(weight).render(character, pixelSize);
        entry->second = store(picture.bitmap);
        entry->second.bearing = {static_cast<float>(picture.left), static_cast<float>(picture.top)};
    }
    return entry->second;
}

Atlas::Shelf* Atlas::shelfFor(int width, int height) {
    // Heights are rounded up to steps of 8, so that pictures of similar height share a shelf: 21
    // gives 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : mShelves) {
        // A shelf may be up to half as high again, which limits the waste: for 24, one of 32 will
        // do and one of 40 will not.
        if (shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2 && shelf.used + width <= mSize)
            return &shelf;
    }
    const int y = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
    return width <= mSize && y + shelfHeight <= mSize ? &mShelves.emplace_back(Shelf{y, shelfHeight})
                                                      : nullptr;
}

Atlas::Region Atlas::store(const Bitmap& bitmap) {
    // A picture without pixels takes no room and does not count as an overflow.
    if (bitmap.pixels.empty())
        return {};
    const Bitmap padded = bordered(bitmap);
    Shelf* shelf = shelfFor(padded.width, padded.height);
    if (!shelf) {
        mOverflowed = true;
        return {};
    }
    mDisplay.upload(shelf->used, shelf->y, padded);
    // The region leaves out the border: at the start of a shelf in a 2048 texture, a picture 10
    // wide takes 12 pixels and spans 1/2048 to 11/2048.
    const Vec2 corner{static_cast<float>(shelf->used + 1), static_cast<float>(shelf->y + 1)};
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    shelf->used += padded.width;
    return {{corner / static_cast<float>(mSize), (corner + size) / static_cast<float>(mSize)}, size};
}

} // namespace tavorin

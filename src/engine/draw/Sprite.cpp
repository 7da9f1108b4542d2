/*
 * Holds a picture as either SVG text or a bitmap behind a shared pointer, and rasterises it at
 * whatever size is asked for. Measuring, identifying and rasterising need a sprite that has a
 * picture.
 */
#include "engine/draw/Sprite.h"

#include "platform/graphics/Bitmap.h"

#include <algorithm>

namespace tavorin {

using platform::Bitmap;

struct Sprite::Source {
    /// A drawing is not parsed until it is first shown.
    Vec2 naturalSize() {
        // Zero means not measured yet; the result is kept for all copies.
        if (size == Vec2{}) {
            const Bitmap drawn =
                svg.empty() ? Bitmap() : platform::rasterizeSvg(svg, 0, 0).value_or(Bitmap(1, 1));
            const Bitmap& measured = svg.empty() ? bitmap : drawn;
            // At least 1 each way, because fitting divides by it.
            size = {static_cast<float>(std::max(1, measured.width)),
                    static_cast<float>(std::max(1, measured.height))};
        }
        return size;
    }

    static inline std::uint32_t lastId = 0;

    std::uint32_t id = ++lastId;
    std::string svg;
    Bitmap bitmap;
    Vec2 size;
};

Sprite Sprite::fromSvg(std::string svg) {
    Sprite sprite;
    sprite.mSource = std::make_shared<Source>();
    sprite.mSource->svg = std::move(svg);
    return sprite;
}

Sprite Sprite::fromBitmap(Bitmap bitmap) {
    Sprite sprite;
    sprite.mSource = std::make_shared<Source>();
    sprite.mSource->bitmap = std::move(bitmap);
    return sprite;
}

std::uint32_t Sprite::id() const {
    return mSource->id;
}

Vec2 Sprite::fittedTo(Vec2 bounds) const {
    const Vec2 natural = mSource->naturalSize();
    // The tighter side decides: 200 by 100 within 50 by 50 scales by 0.25 to 50 by 25.
    return natural * std::min(bounds.x / natural.x, bounds.y / natural.y);
}

Bitmap Sprite::rasterize(int width, int height) const {
    if (!mSource->bitmap.pixels.empty())
        return platform::resized(mSource->bitmap, width, height);
    // A drawing that cannot be rasterised yields a bitmap of the requested size instead of an
    // error.
    return platform::rasterizeSvg(mSource->svg, width, height).value_or(Bitmap(width, height));
}

} // namespace tavorin

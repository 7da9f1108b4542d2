// A picture that can be drawn sharply at any size.
#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tavorin {

namespace platform {
struct Bitmap;
}

/// Copies are cheap and share the picture.
class Sprite {
public:
    Sprite() = default;
    static Sprite fromSvg(std::string svg);
    static Sprite fromBitmap(platform::Bitmap bitmap);

    explicit operator bool() const { return mSource != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Never given to another picture.
    std::uint32_t id() const;
    /// The largest size in the picture's own proportions that fits the bounds.
    Vec2 fittedTo(Vec2 bounds) const;
    /// For a size in those proportions; the result may differ from it by a pixel.
    platform::Bitmap rasterize(int width, int height) const;

private:
    struct Source;
    std::shared_ptr<Source> mSource;
};

} // namespace tavorin

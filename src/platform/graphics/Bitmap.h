// Pictures in memory, and their ways in from and out to SVG, PNG and JPG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::platform {

/// Alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Row 0 is the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Reads PNG or JPG bytes and nothing else.
std::optional<Bitmap> decodePicture(std::string_view bytes);

/// The drawing at the largest size that fits; at its own size when both limits are 0.
std::optional<Bitmap> rasterizeSvg(std::string_view svg, int maxWidth, int maxHeight);

/// Both throw std::runtime_error.
std::string encodePng(const Bitmap& bitmap);
std::string encodeJpg(const Bitmap& bitmap, int quality);

/// Averages when it shrinks and interpolates when it grows.
Bitmap resized(const Bitmap& bitmap, int width, int height);

} // namespace tavorin::platform

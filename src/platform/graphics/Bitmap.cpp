/*
 * Moves pictures between Bitmap and encoded bytes with SDL_image, and scales them. Both decoders
 * end in toBitmap, which brings a surface to RGBA32 and packs its rows. The encoders and the
 * scaler go the other way through viewOf, which lends a bitmap's pixels to SDL without copying
 * them.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/graphics/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace tavorin::platform {
namespace {

constexpr int kBitsPerPixel = 32;

struct CloseStream {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, CloseStream>;

// The stream reads straight from the given bytes, so they must outlive it.
Stream reading(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// The memory stream cannot grow, so output beyond the buffer makes the save fail and this throw.
// For a picture of 100 by 100 the buffer has 100 * 100 * 4 * 2 + 65536 = 145536 bytes.
std::string encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    // Room for the headers and for a picture that grows under compression.
    std::string bytes(bitmap.pixels.size() * sizeof(Pixel) * 2 + 65536, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    const Surface surface = viewOf(bitmap);
    if (!surface || save(surface.get(), stream.get()) != 0)
        throw std::runtime_error(std::string("cannot encode the picture: ") + SDL_GetError());
    // The stream's position after the save is the encoded length; the unused rest is cut off.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

} // namespace

// The surface borrows the pixels, so the bitmap must outlive it and keep its storage. SDL takes
// only a mutable pointer, hence the cast; writing through the view is sound only for a bitmap that
// is not const, as with the target in resized.
Surface viewOf(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, kBitsPerPixel,
        bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> toBitmap(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // A failed load and a failed conversion both arrive here as a null surface.
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so the pitch can exceed width * 4 and the rows are copied one at a
        // time.
        const char* row = static_cast<const char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

std::optional<Bitmap> decodePicture(std::string_view bytes) {
    const Stream stream = reading(bytes);
    // Both checks put the stream back where it was, so the load below starts at the first byte.
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())))
        return std::nullopt;
    // The 0 leaves closing to the Stream, which would otherwise close it a second time.
    return toBitmap(Surface(IMG_Load_RW(stream.get(), 0)));
}

std::optional<Bitmap> rasterizeSvg(std::string_view svg, int maxWidth, int maxHeight) {
    const Stream stream = reading(svg);
    return stream ? toBitmap(Surface(IMG_LoadSizedSVG_RW(stream.get(), maxWidth, maxHeight))) : std::nullopt;
}

std::string encodePng(const Bitmap& bitmap) {
    return encode(bitmap,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string encodeJpg(const Bitmap& bitmap, int quality) {
    return encode(bitmap, [=](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, quality);
    });
}

// Each pass halves a side at most and stops at the target. A width of 1000 going to 200 passes
// through 500 and 250, while a width of 100 growing to 300 gets there in one pass. Width and
// height are worked out separately.
Bitmap resized(const Bitmap& bitmap, int width, int height) {
    // Bilinear filtering only averages up to a factor of two, so larger reductions go in halves.
    Bitmap step(std::max(width, bitmap.width / 2), std::max(height, bitmap.height / 2));
    SDL_SoftStretchLinear(viewOf(bitmap).get(), nullptr, viewOf(step).get(), nullptr);
    return step.width == width && step.height == height ? step : resized(step, width, height);
}

} // namespace tavorin::platform

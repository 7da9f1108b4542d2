// Picture utilities: level previews, rescaling, background removal and conversions.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Singleton.h"
#include "platform/graphics/Bitmap.h"

#include <filesystem>

namespace tavorin {

/// Measured from a picture's bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A rectangle of a picture.
struct PictureSprite {
    platform::Bitmap texture;
    PixelRect rect;
    Vec2 pivot;
};

/// Reads a PNG or JPG file, and writes one that the step's report then lists. Both throw.
platform::Bitmap loadPicture(const std::filesystem::path& file);
void savePicture(const std::filesystem::path& file, std::string_view bytes);

/// What cannot be read or written throws.
class DealWithPictureTool final : public Singleton<DealWithPictureTool> {
public:
    using Bitmap = platform::Bitmap;
    using Path = std::filesystem::path;

    /// Saves the field of the scene that is showing as the preview of this level.
    RoutineHandle CaptureGame(int level);
    static Routine CaptureByRect(PixelRect mRect, Path mFileName);

    static Bitmap ScaleTexture(const Bitmap& source, int targetWidth, int targetHeight);
    /// Refuses a file without ".png" in its name, whose copy would take its place.
    static void WXShareImage(const Path& imagePath);
    static Bitmap& RemoveBgTexture(Bitmap& source);
    static Bitmap SpriteToTexture(const PictureSprite& sprite);
    static PictureSprite GetIcon(std::string_view bytes);

    static std::string ReadTexture(const Path& path);
    static std::string ReadPicture(const Path& path);
    static void WritePictureByte(std::string_view picByte);
    static void ImageSaveLocal(const Bitmap& tex, const Path& path);

    /// These make a sprite and keep nothing; they show that a picture loads.
    static Routine WritePicture(Path path);
    RoutineHandle LoadByWWW(std::string address);
    Routine Load(std::string address);
    /// Why the last Load failed; empty when it did not.
    const std::string& LoadError() const { return mLoadError; }

    /// Logs every pixel of the first picture in a resource folder.
    static void GetTexturePixel(std::string_view folder);

private:
    std::string mLoadError;
};

} // namespace tavorin

/*
 * Captures, cuts, scales, converts and inspects pictures for the authoring tools. Encoded bytes
 * are decoded into a bitmap, which may be cut by a sprite's rectangle or sampled at another size,
 * then encoded again and saved with a report. Bitmap rows are stored from the top while rectangles
 * and coordinates count from the bottom, so cutting and sampling read through one helper that
 * turns them over. Captures and loads are routines that wait for frames.
 */
#include "tools/pictures/DealWithPictureTool.h"

#include "engine/draw/Renderer.h"
#include "engine/motion/GameTime.h"
#include "engine/services/Log.h"
#include "engine/services/WebRequest.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/graphics/Window.h"
#include "platform/storage/Files.h"
#include "tools/project/AuthoringProject.h"
#include "tools/project/Outputs.h"
#include "tools/project/StepReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace tavorin {
namespace {

using platform::Bitmap;
using platform::Pixel;

// Left, bottom, width and height. At 720 x 800 it is four times kPreviewSize each way, so previews
// keep its proportions.
constexpr PixelRect kFieldOnScreen{0, 250, 720, 800};
constexpr platform::PixelSize kPreviewSize{180, 200};
constexpr int kLongestSharedSide = 1200;
constexpr int kJpgQuality = 75;
constexpr Vec2 kMiddle{0.5F, 0.5F};

/// Beyond an edge, the edge's pixel.
Pixel fromBottom(const Bitmap& picture, int x, int y) {
    // In a picture 10 high, y = 0 reads stored row 9, and y = 10 is held at row 0. Just the right
    // and upper sides are held, so x and y must not be negative.
    return picture.at(std::min(x, picture.width - 1), std::max(picture.height - 1 - y, 0));
}

// Blends the four pixels around the point, first along two rows and then between them. With 10 at
// x = 3 and 20 at x = 4 in both rows, x = 3.25 gives 12.5, which rounds to 13.
Pixel bilinear(const Bitmap& picture, double x, double y) {
    const int left = static_cast<int>(x);
    const int low = static_cast<int>(y);
    Pixel sample;
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        const auto along = [&](int row) {
            return std::lerp(fromBottom(picture, left, row).*channel,
                             fromBottom(picture, left + 1, row).*channel, x - left);
        };
        sample.*channel =
            static_cast<std::uint8_t>(std::lround(std::lerp(along(low), along(low + 1), y - low)));
    }
    return sample;
}

PictureSprite spriteOf(Bitmap texture, const PixelRect& rect, Vec2 pivot) {
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > texture.width ||
        rect.y + rect.height > texture.height)
        throw std::runtime_error(
            fmt::format("expected a picture of at least {} x {} pixels but found {} x {}",
                        rect.x + rect.width, rect.y + rect.height, texture.width, texture.height));
    return {std::move(texture), rect, pivot};
}

PictureSprite wholeSprite(Bitmap texture, Vec2 pivot) {
    // Measured before the texture is moved away.
    const PixelRect whole{0, 0, texture.width, texture.height};
    return {std::move(texture), whole, pivot};
}

Bitmap decoded(std::string_view bytes, const std::string& origin) {
    auto picture = platform::decodePicture(bytes);
    if (!picture)
        throw std::runtime_error(origin + ": expected a PNG or JPG picture");
    return std::move(*picture);
}

Bitmap screenPixels() {
    const Vec2 size = scene().scaler().screenSize();
    platform::Window window(
        {.size = {{static_cast<int>(size.x), static_cast<int>(size.y)}}, .offscreen = true});
    return window.capture(Renderer(window).build());
}

} // namespace

Bitmap loadPicture(const std::filesystem::path& file) {
    return decoded(DealWithPictureTool::ReadPicture(file), file);
}

void savePicture(const std::filesystem::path& file, std::string_view bytes) {
    replaceOutput(file, bytes);
    stepReport().wrote(file, 1, "picture");
}

// Level 7 goes to Map_Combine/00007.png, once the routine has waited for a frame.
RoutineHandle DealWithPictureTool::CaptureGame(int level) {
    return run(CaptureByRect(kFieldOnScreen,
                             authoringProject().resource(fmt::format("Map_Combine/{:05}.png", level))));
}

// Takes its arguments by value, because they are used after the wait, when references to a
// caller's temporaries would dangle.
Routine DealWithPictureTool::CaptureByRect(PixelRect mRect, Path mFileName) {
    co_await nextFrame();
    const Bitmap part = SpriteToTexture(spriteOf(screenPixels(), mRect, {}));
    savePicture(mFileName, platform::encodePng(ScaleTexture(part, kPreviewSize.width, kPreviewSize.height)));
    Log::info("Capture Success!!!");
}

Bitmap DealWithPictureTool::ScaleTexture(const Bitmap& source, int targetWidth, int targetHeight) {
    Bitmap target(targetWidth, targetHeight);
    for (int y = 0; y < targetHeight; ++y) {
        // The factor 1.0 keeps the fraction for blending. From 720 to 180 columns, target column 1
        // samples column 4 exactly, so such a reduction picks pixels and does not average them.
        for (int x = 0; x < targetWidth; ++x)
            target.at(x, targetHeight - 1 - y) = bilinear(source, 1.0 * x * source.width / targetWidth,
                                                          1.0 * y * source.height / targetHeight);
    }
    return target;
}

void DealWithPictureTool::WXShareImage(const Path& imagePath) {
    constexpr std::string_view kPng = ".png";
    std::string name = imagePath.filename();
    // Finds the last ".png" in lower case, so map.png becomes map_min.jpg in the same folder,
    // while map.PNG is refused before anything is read.
    const auto found = name.rfind(kPng);
    if (found == name.npos)
        throw std::runtime_error(imagePath.string() +
                                 ": expected \".png\" in the name; the copy would overwrite it");

    const Bitmap picture = loadPicture(imagePath);
    // With the limit among the candidates, smaller pictures keep their size, while 2400 x 1800
    // becomes 1200 x 900. The wide type leaves room for the product below.
    const long long longer = std::max({picture.width, picture.height, kLongestSharedSide});
    const auto shrunk = [longer](long long side) {
        // 5000 x 2 would shrink to a height of 0, so one pixel is kept.
        return std::max(1, static_cast<int>(side * kLongestSharedSide / longer));
    };
    ImageSaveLocal(ScaleTexture(picture, shrunk(picture.width), shrunk(picture.height)),
                   imagePath.parent_path() / name.replace(found, kPng.size(), "_min.jpg"));
    Log::info("Compress success");
}

Bitmap& DealWithPictureTool::RemoveBgTexture(Bitmap& source) {
    // Changes the caller's bitmap in place. Just fully opaque, pure black matches; a near black
    // such as (1, 0, 0) stays.
    std::ranges::replace(source.pixels, Pixel{0, 0, 0, 255}, Pixel{});
    return source;
}

Bitmap DealWithPictureTool::SpriteToTexture(const PictureSprite& sprite) {
    const auto [left, bottom, width, height] = sprite.rect;
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            part.at(x, height - 1 - y) = fromBottom(sprite.texture, left + x, bottom + y);
    }
    return part;
}

PictureSprite DealWithPictureTool::GetIcon(std::string_view bytes) {
    return wholeSprite(decoded(bytes, "the icon"), {});
}

std::string DealWithPictureTool::ReadTexture(const Path& path) {
    Log::info(path.string());
    return ReadPicture(path);
}

// Returns the encoded bytes as they stand in the file; decoding is left to the caller.
std::string DealWithPictureTool::ReadPicture(const Path& path) {
    auto bytes = platform::readFile(path);
    if (!bytes)
        throw std::runtime_error(path.string() + ": expected a picture file that can be read");
    return std::move(*bytes);
}

void DealWithPictureTool::WritePictureByte(std::string_view picByte) {
    // Each call writes to this same name, and the bytes go out as given, without encoding.
    savePicture(authoringProject().dataFolder() / "aaa.jpg", picByte);
}

void DealWithPictureTool::ImageSaveLocal(const Bitmap& tex, const Path& path) {
    savePicture(path, platform::encodeJpg(tex, kJpgQuality));
}

Routine DealWithPictureTool::WritePicture(Path path) {
    constexpr PixelRect kShownPart{0, 0, 800, 531};
    const PictureSprite sprite = spriteOf(loadPicture(path), kShownPart, kMiddle);
    co_await nextFrame();
}

RoutineHandle DealWithPictureTool::LoadByWWW(std::string address) {
    return run(Load(std::move(address)));
}

Routine DealWithPictureTool::Load(std::string address) {
    const double start = gameTime().now();
    WebRequest request = WebRequest::getLocal(address);
    while (!request.isDone())
        co_await nextFrame();
    // Set on success too, which clears the error of an earlier load. Bytes that cannot be decoded
    // throw below instead.
    mLoadError = request.error();
    if (!mLoadError.empty())
        co_return;
    const PictureSprite sprite = wholeSprite(decoded(request.body(), address), kMiddle);
    Log::info(fmt::format("WWW加载用时:{}", gameTime().now() - start));
}

void DealWithPictureTool::GetTexturePixel(std::string_view folder) {
    const Path place = authoringProject().resource(folder);
    // Directory order is unspecified. The set sorts the paths, so the choice is repeatable: a.jpg
    // comes before b.png.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(place)) {
        if (entry.path().extension() == ".png" || entry.path().extension() == ".jpg")
            files.insert(entry.path());
    }
    if (files.empty())
        throw std::runtime_error(place.string() + ": expected a PNG or JPG picture in this folder");

    const Bitmap picture = loadPicture(*files.begin());
    Log::info(fmt::format("heingt = {}width = {}", picture.height, picture.width));
    for (int index = 0; index < picture.width * picture.height; ++index) {
        // Runs from the lower left corner to the right and then up: at a width of 4, index 5 is x
        // = 1, y = 1.
        const auto [r, g, b, a] = fromBottom(picture, index % picture.width, index / picture.width);
        Log::info(fmt::format("i = {} color = RGBA({}, {}, {}, {})", index, r, g, b, a));
    }
}

} // namespace tavorin

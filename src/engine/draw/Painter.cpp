/*
 * Walks the node tree depth first and turns what each node draws into textured triangles in pixel
 * space, appended to one draw list. A node's graphics come before its children, so children cover
 * their parents. Inherited opacity, offset and clip travel down in the shared state, which each
 * node saves and puts back. The shapes ask the atlas for a texture region, build vertices and end
 * in one function that drops hidden ones and starts batches. The scene's painting has to start
 * first, as it sets the scale and state that the shapes read.
 */
#include "engine/draw/Painter.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <array>

namespace tavorin {
namespace {

using platform::Vertex;

constexpr float kInvisible = 1.0F / 512;
// Bounds the atlas space one picture can claim; anything shown larger is stretched from this size.
constexpr int kLargestRaster = 2000;
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

/// Nine quads over a grid of four by four vertices.
constexpr auto kSlicedIndices = [] {
    std::array<int, 54> indices{};
    auto* next = indices.begin();
    // The top left vertex of each cell; 3, 7 and 11 are missing because they end their rows. Cell
    // 5 gives the triangles 5, 6, 10 and 5, 10, 9.
    for (const int first : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        for (const int corner : {0, 1, 5, 0, 5, 4})
            *next++ = first + corner;
    }
    return indices;
}();

// Halves go up on both sides of zero, 1.5 to 2 and -1.5 to -1, so spacing stays even across the
// origin.
Vec2 rounded(Vec2 point) {
    return {std::floor(point.x + 0.5F), std::floor(point.y + 0.5F)};
}

int wholePixels(float pixels) {
    return static_cast<int>(std::clamp(pixels + 0.5F, 1.0F, static_cast<float>(kLargestRaster)));
}

// Clamped before the cast, since converting a float outside the byte's range is undefined.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel * 255 + 0.5F, 0.0F, 255.0F));
}

} // namespace

void Painter::paintScene() {
    const Vec2 screen = scene().scaler().screenSize();
    mPixelsPerUnit = scene().scaler().pixelsPerUnit();
    // World space has its origin mid-screen with y up, pixels start at the top left with y down.
    // On an 800 by 600 screen at 2 pixels per unit, (100, 50) lands on (600, 200).
    mWorldToPixels = {{mPixelsPerUnit, 0}, {0, -mPixelsPerUnit}, screen / 2};
    mState = {.clip = {0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)}};
    mList.vertices.clear();
    mList.indices.clear();
    mList.batches.clear();
    paint(scene().root());
}

// Returning early leaves out the whole subtree, as opacity and scale are inherited.
void Painter::paint(const Node& node) {
    if (!node.active() || mState.alpha * node.alpha < kInvisible || node.scale().x == 0 ||
        node.scale().y == 0)
        return;
    const State outer = mState;
    const Transform& toWorld = node.toWorld();
    mState.alpha *= node.alpha;
    // The offset is added after the world transform, so it shifts all descendants equally,
    // whatever their own turn or scale.
    mState.offset += node.drawOffset;
    mState.toPixels =
        mWorldToPixels * Transform{toWorld.xAxis, toWorld.yAxis, toWorld.origin + mState.offset};
    // Only an exact match counts: snapping corners of a turned or scaled node would make it jitter
    // as it moves.
    mState.upright = toWorld.xAxis == Vec2{1, 0} && toWorld.yAxis == Vec2{0, 1};
    // Done before drawing, so the clip cuts the node's own graphics as well as its children.
    if (node.clips)
        narrowClip(node.rect());

    for (Graphic* graphic : node.mGraphics) {
        mState.blend = graphic->additive ? platform::Blend::Additive : platform::Blend::Normal;
        if (graphic->enabled())
            graphic->draw(*this);
    }
    for (const auto& child : node.children())
        paint(*child);
    mState = outer;
}

// Intersects the inherited clip with the rectangle. With a clip from 100 to 300, edges at 50 and
// 180 become 100 and 180; edges at 320 and 400 both become 300, and the zero width makes later
// shapes drop out.
void Painter::narrowClip(Rect rect) {
    const Vec2 topLeft = rounded(mState.toPixels.apply({rect.min.x, rect.max.y}));
    const Vec2 bottomRight = rounded(mState.toPixels.apply({rect.max.x, rect.min.y}));
    const auto within = [](float value, int first, int extent) {
        return static_cast<int>(
            std::clamp(value, static_cast<float>(first), static_cast<float>(first + extent)));
    };
    const platform::PixelRect clip = mState.clip;
    const int left = within(topLeft.x, clip.x, clip.width);
    const int top = within(topLeft.y, clip.y, clip.height);
    mState.clip = {left, top, std::max(0, within(bottomRight.x, clip.x, clip.width) - left),
                   std::max(0, within(bottomRight.y, clip.y, clip.height) - top)};
}

// The size leaves out the node's scale, so a node that grows or shrinks keeps asking for the same
// raster.
const Atlas::Region& Painter::regionFor(const Sprite& sprite, Vec2 size) {
    if (!sprite)
        return mAtlas.solid();
    const Vec2 pixels = sprite.fittedTo(size * mPixelsPerUnit);
    return mAtlas.sprite(sprite, wholePixels(pixels.x), wholePixels(pixels.y));
}

Vec2 Painter::toPixels(Vec2 point) const {
    const Vec2 pixel = mState.toPixels.apply(point);
    return mState.upright ? rounded(pixel) : pixel;
}

Vertex Painter::vertex(Vec2 pixel, Vec2 uv, Color color) const {
    return {pixel.x,
            pixel.y,
            {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a * mState.alpha)},
            uv.x,
            uv.y};
}

void Painter::quad(Rect rect, const Atlas::Region& region, Shade shade) {
    if (region.size == Vec2{})
        return;
    std::array corners{toPixels({rect.min.x, rect.max.y}), toPixels(rect.max),
                       toPixels({rect.max.x, rect.min.y}), toPixels(rect.min)};
    // Rounding each edge by itself can be a pixel out, which would resample the picture.
    const Vec2 misfit = corners[2] - corners[0] - region.size;
    // A rectangle from 10.4 to 30.6 with a 20 pixel picture rounds to 10 and 31; the right edge is
    // pulled back to 30, one texel per pixel. A larger misfit is real stretching and stays.
    if (mState.upright && std::abs(misfit.x) <= 1 && std::abs(misfit.y) <= 1) {
        corners[1].x = corners[2].x = corners[0].x + region.size.x;
        corners[2].y = corners[3].y = corners[0].y + region.size.y;
    }
    const Rect uv = region.uv;
    emit(std::array{vertex(corners[0], uv.min, shade.top),
                    vertex(corners[1], {uv.max.x, uv.min.y}, shade.top),
                    vertex(corners[2], uv.max, shade.bottom),
                    vertex(corners[3], {uv.min.x, uv.max.y}, shade.bottom)},
         kQuadIndices);
}

// Shapes wholly above or below the clip are dropped here, which keeps long scrolled lists cheap.
// Those off to the side are still added and left to the clip.
void Painter::emit(std::span<const Vertex> vertices, std::span<const int> indices) {
    const platform::PixelRect clip = mState.clip;
    const auto allAre = [&](auto test) { return std::all_of(vertices.begin(), vertices.end(), test); };
    if (clip.width == 0 || clip.height == 0 ||
        allAre([&](const Vertex& each) { return each.y <= static_cast<float>(clip.y); }) ||
        allAre([&](const Vertex& each) { return each.y >= static_cast<float>(clip.y + clip.height); }))
        return;

    if (mList.batches.empty() || mList.batches.back().clip != clip ||
        mList.batches.back().blend != mState.blend)
        mList.batches.push_back({clip, mState.blend});
    mList.batches.back().indexCount += static_cast<int>(indices.size());
    // The offset is the vertex count before this shape is added, so the indices must go in first:
    // after 8 vertices, 0, 1, 2 become 8, 9, 10.
    for (const int index : indices)
        mList.indices.push_back(static_cast<int>(mList.vertices.size()) + index);
    mList.vertices.insert(mList.vertices.end(), vertices.begin(), vertices.end());
}

void Painter::sprite(const Sprite& sprite, Rect rect, Shade shade) {
    if (rect.size().x > 0 && rect.size().y > 0)
        quad(rect, regionFor(sprite, rect.size()), shade);
}

void Painter::sliced(const Sprite& sprite, Rect rect, float corner, Shade shade) {
    const Vec2 size = rect.size();
    if (size.x <= 0 || size.y <= 0)
        return;
    // Half of each side is the limit, so opposite corners never overlap. A corner of 10.3 units at
    // 2 pixels per unit gives 20 pixels and a raster side of 42.
    const float cornerPixels = std::floor(std::min({corner, size.x / 2, size.y / 2}) * mPixelsPerUnit);
    // Two pixels between the corners are what gets stretched.
    const int side = wholePixels(2 * cornerPixels + 2);
    const Atlas::Region& region = mAtlas.sprite(sprite, side, side);
    if (region.size == Vec2{})
        return;

    // Taken back from the floored pixels, so that a corner covers as many pixels as it has in the
    // raster.
    const float inset = cornerPixels / mPixelsPerUnit;
    const Vec2 uvInset = region.uv.size() * (cornerPixels / region.size.x);
    const std::array xs{rect.min.x, rect.min.x + inset, rect.max.x - inset, rect.max.x};
    const std::array ys{rect.max.y, rect.max.y - inset, rect.min.y + inset, rect.min.y};
    const std::array uvs{region.uv.min, region.uv.min + uvInset, region.uv.max - uvInset, region.uv.max};
    std::array<Vertex, 16> vertices;
    for (std::size_t row = 0; row < 4; ++row) {
        // The inner rows need their own place in the gradient: 100 units high with an inset of 10,
        // the rows sit at 0, 0.1, 0.9 and 1.
        const Color color = shade.top.mixedWith(shade.bottom, (rect.max.y - ys[row]) / size.y);
        for (std::size_t column = 0; column < 4; ++column)
            vertices[row * 4 + column] =
                vertex(toPixels({xs[column], ys[row]}), {uvs[column].x, uvs[row].y}, color);
    }
    emit(vertices, kSlicedIndices);
}

void Painter::sector(const Sprite& sprite, Rect rect, float fraction, Color color) {
    const Atlas::Region& region = regionFor(sprite, rect.size());
    const auto rim = [&](float degrees) {
        const Vec2 ray = direction(90 - degrees);
        // Stretches the ray to the edge of a unit square by making its longer part one half; at 45
        // degrees that is the corner (0.5, 0.5).
        const Vec2 reach = ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        return vertex(mState.toPixels.apply(rect.center() + rect.size() * reach),
                      region.uv.center() + region.uv.size() * Vec2{reach.x, -reach.y}, color);
    };
    // In eighths, so that no triangle cuts off a corner of the picture.
    constexpr float kEighth = 45;
    const Vertex hub = vertex(mState.toPixels.apply(rect.center()), region.uv.center(), color);
    const float sweep = std::min(fraction, 1.0F) * 360;
    // A fraction of 0.3 sweeps 108 degrees, in pieces to 45, 90 and 108. Zero or less draws
    // nothing.
    for (int piece = 0; static_cast<float>(piece) * kEighth < sweep; ++piece) {
        const float from = static_cast<float>(piece) * kEighth;
        emit(std::array{hub, rim(from), rim(std::min(from + kEighth, sweep))}, std::array{0, 1, 2});
    }
}

void Painter::stamp(const Sprite& sprite, Vec2 size, Vec2 center, Color color, float scale, float degrees) {
    const State outer = mState;
    const Vec2 right = direction(degrees) * scale;
    mState.toPixels = mState.toPixels * Transform{right, {-right.y, right.x}, center};
    // Turns off snapping, which would make small moving copies jump from pixel to pixel.
    mState.upright = false;
    quad(Rect::around({}, size), regionFor(sprite, size), color);
    mState = outer;
}

// Uses the same rounding as glyph drawing, so text laid out at this size matches its rasters. At
// 1.5 pixels per unit, 15 becomes 23 pixels, or about 15.33.
float Painter::snapFontSize(float fontSize) const {
    return static_cast<float>(wholePixels(fontSize * mPixelsPerUnit)) / mPixelsPerUnit;
}

void Painter::glyph(Weight weight, float fontSize, char32_t character, Vec2 pen, Color color) {
    const Atlas::Region& region = mAtlas.glyph(weight, character, wholePixels(fontSize * mPixelsPerUnit));
    const Vec2 topLeft = pen + region.bearing / mPixelsPerUnit;
    const Vec2 size = region.size / mPixelsPerUnit;
    quad({{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}, region, color);
}

} // namespace tavorin

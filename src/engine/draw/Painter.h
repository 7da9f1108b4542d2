// Walks the scene into a draw list, and offers graphics the shapes they are made of.
#pragma once

#include "engine/draw/Atlas.h"

#include <span>

namespace tavorin {

/// A colour that may change from a shape's top to its bottom.
struct Shade {
    Shade(Color color) : top(color), bottom(color) {}
    Shade(Color upper, Color lower) : top(upper), bottom(lower) {}

    Color top;
    Color bottom;
};

/// Shapes are given in the space of the node being drawn. Upright, unscaled ones land on whole pixels.
class Painter {
public:
    Painter(Atlas& atlas, platform::DrawList& list) : mAtlas(atlas), mList(list) {}

    void paintScene();

    /// Stretched over the rectangle.
    void sprite(const Sprite& sprite, Rect rect, Shade shade);
    /// A square picture whose quarters become the corners and whose middle is stretched between them.
    void sliced(const Sprite& sprite, Rect rect, float corner, Shade shade);
    /// The sector from twelve o'clock clockwise through a fraction of the turn.
    void sector(const Sprite& sprite, Rect rect, float fraction, Color color);
    /// One of many copies, all rasterised once at the size given and then scaled and turned.
    void stamp(const Sprite& sprite, Vec2 size, Vec2 center, Color color, float scale = 1, float degrees = 0);
    void glyph(Weight weight, float fontSize, char32_t character, Vec2 pen, Color color);

    /// The nearest font size that is a whole number of pixels.
    float snapFontSize(float fontSize) const;

private:
    struct State {
        Transform toPixels;
        Vec2 offset;
        float alpha = 1;
        platform::PixelRect clip;
        platform::Blend blend = platform::Blend::Normal;
        bool upright = true;
    };

    void paint(const Node& node);
    void narrowClip(Rect rect);
    const Atlas::Region& regionFor(const Sprite& sprite, Vec2 size);
    Vec2 toPixels(Vec2 point) const;
    platform::Vertex vertex(Vec2 pixel, Vec2 uv, Color color) const;
    void quad(Rect rect, const Atlas::Region& region, Shade shade);
    /// The indices count from the first of the vertices.
    void emit(std::span<const platform::Vertex> vertices, std::span<const int> indices);

    Atlas& mAtlas;
    platform::DrawList& mList;
    Transform mWorldToPixels;
    float mPixelsPerUnit = 1;
    State mState;
};

} // namespace tavorin

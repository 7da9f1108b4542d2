// Where frames go: triangles over one texture, in batches.
#pragma once

#include "platform/graphics/Bitmap.h"

namespace tavorin::platform {

/// Pixels from the top left corner; texture coordinates from 0 to 1.
struct Vertex {
    float x = 0;
    float y = 0;
    Pixel color;
    float u = 0;
    float v = 0;

    bool operator==(const Vertex&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class Blend { Normal, Additive };

/// One draw call. Its indices follow those of the batch before it.
struct Batch {
    PixelRect clip;
    Blend blend = Blend::Normal;
    int indexCount = 0;

    bool operator==(const Batch&) const = default;
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;
};

class Display {
public:
    virtual ~Display() = default;

    /// Replaces the texture with a square one of undefined content.
    virtual void resetTexture(int size) = 0;
    virtual void upload(int x, int y, const Bitmap& bitmap) = 0;
    virtual void present(const DrawList& frame) = 0;
};

/// Shows nothing, for measuring and checking draw lists.
class NullDisplay final : public Display {
public:
    void resetTexture(int) override {}
    void upload(int, int, const Bitmap&) override {}
    void present(const DrawList&) override {}
};

} // namespace tavorin::platform
